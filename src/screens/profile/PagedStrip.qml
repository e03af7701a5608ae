import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// A strip of the profile pop-up with its two arrows: five cells show at once, and
// each arrow tap moves the strip to the place the profile computes, over one second,
// blurred sideways at once and sharpening back over the same second. The blur draws
// the strip through a layer narrowed by the blur, which smears it sideways alone.
Item {
    id: paged

    property var profile: null
    property string kind
    property alias model: strip.model
    property alias strip: strip
    property string leftName
    property string rightName
    // Pixels per unit of the pop-up.
    property real u: 1
    readonly property real cellUnits: 72
    readonly property real gapUnits: 2
    readonly property real pageTime: 1000
    readonly property real blurLength: 30
    // The sideways blur now, in units.
    property real blur: 0

    signal chosen(int index)

    function page(direction) {
        profile.onClickArrow();
        const target = profile.pageTarget(strip.contentX / u, strip.count, direction) * u;
        slide.stop();
        slide.to = target;
        slide.start();
        sharpen.restart();
    }

    height: cellUnits * u

    ButtonScrollLeftSkin {
        objectName: paged.leftName
        anchors.verticalCenter: parent.verticalCenter
        x: 0
        width: 34 * paged.u
        height: 36 * paged.u
        onClicked: paged.page(-1)
    }

    ProfileStrip {
        id: strip

        objectName: paged.kind === "gifts" ? "listGifts" : "listAchievements"
        x: 40 * paged.u
        width: 5 * (paged.cellUnits + paged.gapUnits) * paged.u - paged.gapUnits * paged.u
        spacing: paged.gapUnits * paged.u
        k: paged.cellUnits * paged.u / 230
        kind: paged.kind
        profile: paged.profile
        interactive: false
        onChosen: index => paged.chosen(index)

        layer.enabled: paged.blur > 0
        layer.smooth: true
        layer.textureSize: Qt.size(Math.max(1, strip.width / (1 + paged.blur / 6)), strip.height)

        NumberAnimation {
            id: slide

            target: strip
            property: "contentX"
            duration: paged.pageTime
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            id: sharpen

            target: paged
            property: "blur"
            from: paged.blurLength
            to: 0
            duration: paged.pageTime
        }
    }

    ButtonScrollRightSkin {
        objectName: paged.rightName
        anchors.verticalCenter: parent.verticalCenter
        x: strip.x + strip.width + 6 * paged.u
        width: 34 * paged.u
        height: 36 * paged.u
        onClicked: paged.page(1)
    }
}
