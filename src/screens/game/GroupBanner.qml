import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The strip of offers under a match's result: the brass-rimmed strip with a thin gold
// frame inside it and the offer's line in yellow, brighter while the pointer is over
// it. It draws nothing until the strip has an offer. A tap anywhere goes to whoever
// holds the strip.
Item {
    id: bar

    required property var strip
    property real u: 1

    signal tapped

    function px(units) {
        return Math.round(units * u);
    }

    objectName: "GroupBanner"
    visible: strip.visible

    ResizableMC {
        anchors.fill: parent
        mc: "MCPopUpBgNoTitle"
    }

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        anchors.leftMargin: bar.px(10)
        anchors.rightMargin: bar.px(10)
        anchors.topMargin: bar.px(8)
        anchors.bottomMargin: bar.px(11)
        radius: bar.px(13)
        color: "transparent"
        border.color: Theme.goldLight
        border.width: Math.max(1, bar.px(1.5))
        opacity: 0.55
    }

    Label {
        id: label

        objectName: "label"
        anchors.fill: parent
        anchors.leftMargin: bar.px(28)
        anchors.rightMargin: bar.px(28)
        anchors.bottomMargin: bar.px(3)
        text: bar.strip.label
        color: bar.strip.labelColor
        shade: "#3A1E08"
        minimumScale: 0.5
        font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: bar.px(24) })

        HoverHandler {
            onHoveredChanged: bar.strip.setOver(hovered)
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: bar.tapped()
    }
}
