import QtQuick
import Tesselo.Skins

// The frame of a panel that the board shows over itself, in board units: the pop-up's
// brass-rimmed art with the berry ribbon holding the title across its top edge, and at
// its foot the orange play button beside the neutral close button. The board places the
// content from the panel's top, so the art reaches higher by the ribbon's room. It stands
// at the board's right, leaving the left of the felt, where most towers stand, in view.
// It takes every tap on it, so that none reaches the board behind. The content goes
// inside.
Item {
    id: frame

    property string title
    property string playLabel
    property string closeLabel
    default property alias content: body.data
    readonly property real buttonsTop: height - buttonHeight - 18
    readonly property real buttonHeight: 46
    // Above the content's top: room for the lower half of the ribbon.
    readonly property real topRoom: 30
    readonly property real ribbonHeight: 44

    x: 730 - width - 16

    signal playClicked
    signal closeClicked

    MouseArea {
        y: -frame.topRoom
        width: parent.width
        height: parent.height + frame.topRoom
        hoverEnabled: true
    }

    ResizableMC {
        y: -frame.topRoom
        width: parent.width
        height: parent.height + frame.topRoom
        mc: "MCPopUpBg"
    }

    Item {
        id: body

        anchors.fill: parent
    }

    Item {
        id: ribbon

        width: Math.min(frame.width - 40, Math.max(220, heading.implicitWidth + 90))
        height: frame.ribbonHeight
        x: (frame.width - width) / 2
        y: -frame.topRoom - height / 2

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpRibbon"
        }
        Label {
            id: heading

            objectName: "title"
            x: 34
            y: 1
            width: ribbon.width - 68
            height: 34
            text: frame.title
            shade: "#560C1E"
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: 26
            })
        }
    }

    PanelButton {
        objectName: "buttonClose"
        x: 24
        y: frame.buttonsTop
        width: (frame.width - 64) / 2
        height: frame.buttonHeight
        fontSize: 20
        text: frame.closeLabel
        onClicked: frame.closeClicked()
    }

    ButtonOrangeSkin {
        objectName: "buttonPlay"
        x: frame.width - 24 - width
        y: frame.buttonsTop
        width: (frame.width - 64) / 2
        height: frame.buttonHeight
        fontSize: 20
        text: frame.playLabel
        onClicked: frame.playClicked()
    }
}
