import QtQuick
import Tesselo.Skins

// The family of buttons drawn on stretchable backgrounds: an up, an over and a disabled
// background, each stretched to the whole button, with the label above. Pressed, the
// button shows its up background again, or its over background where downShowsOver.
// A background is made the first time its state shows and kept after; disabled, the
// label dims to 0.8.
SkinButton {
    id: control

    property string upArt
    property string overArt
    property string disabledArt
    property bool downShowsOver: false
    // The lip at the foot of the art, in pixels: the label centres on the face above it.
    property real lip: 6
    // The darkest shade of the face, for the label's outline and drop, and that of the
    // slate disabled face.
    property color shade: Theme.night
    property color disabledShade: "#2A3E4A"
    property int fontSize: Theme.button
    readonly property alias mcUp: upBackground
    // The background showing now: "up", "over" or "disabled".
    readonly property string face: {
        if (baseState === "disabled")
            return "disabled";
        if (baseState === "over" || (baseState === "down" && downShowsOver))
            return "over";
        return "up";
    }

    leftPadding: 20
    rightPadding: 20
    topPadding: 4
    bottomPadding: 4 + lip

    background: backgrounds

    contentItem: Label {
        objectName: "label"
        text: control.text
        shade: control.face === "disabled" ? control.disabledShade : control.shade
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: control.fontSize
        })
        opacity: control.face === "disabled" ? 0.8 : 1
    }

    Item {
        id: backgrounds

        implicitWidth: Arts.naturalSize(control.upArt).width
        implicitHeight: Arts.naturalSize(control.upArt).height

        ResizableMC {
            id: upBackground

            objectName: "mcUp"
            mc: control.upArt
            width: parent.width
            height: parent.height
            visible: control.face === "up"
        }
        StatePiece {
            anchors.fill: parent
            shown: control.face === "over"
            stretched: control.overArt
        }
        StatePiece {
            anchors.fill: parent
            shown: control.face === "disabled"
            stretched: control.disabledArt
        }
    }
}
