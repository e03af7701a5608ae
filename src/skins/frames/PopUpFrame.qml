import QtQuick
import Tesselo.Skins

// The frame of a modal pop-up: a scrim over the whole stage that takes every tap, the
// brass-rimmed panel with the berry ribbon holding the title, and the round close
// button at the panel's corner. The pop-up's content goes inside the panel. Each time
// it is shown the panel grows from 0.9 to its full size.
Item {
    id: frame

    property string title
    property bool closable: true
    default property alias content: body.data
    readonly property alias panel: panel
    readonly property alias buttonClose: close
    // Room inside the rim, in pixels.
    property real padding: 32
    property real panelWidth: Arts.naturalSize("MCPopUpBg").width
    property real panelHeight: Arts.naturalSize("MCPopUpBg").height
    // The body starts below the ribbon.
    readonly property real bodyTop: title.length > 0 ? 56 : padding
    readonly property real ribbonHeight: Arts.naturalSize("MCPopUpRibbon").height

    signal closeClicked

    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    implicitWidth: panelWidth
    implicitHeight: panelHeight + ribbonHeight / 2

    function grow() {
        growing.restart();
    }

    onVisibleChanged: {
        if (visible)
            grow();
    }
    Component.onCompleted: {
        if (visible)
            grow();
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        // Modal: nothing behind the pop-up takes a tap, a hover or a wheel.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    Item {
        id: panel

        objectName: "panel"
        width: frame.panelWidth
        height: frame.panelHeight
        x: (frame.width - width) / 2
        y: (frame.height - height) / 2 + (frame.title.length > 0 ? frame.ribbonHeight / 4 : 0)

        NumberAnimation on scale {
            id: growing

            running: false
            from: 0.9
            to: 1
            duration: Theme.popUpTime
            easing.type: Easing.OutBack
        }

        ResizableMC {
            mc: "MCPopUpBg"
            width: panel.width
            height: panel.height
        }

        Item {
            id: body

            objectName: "body"
            x: frame.padding
            y: frame.bodyTop
            width: panel.width - 2 * frame.padding
            height: panel.height - frame.bodyTop - frame.padding
        }

        Item {
            id: ribbon

            visible: frame.title.length > 0
            width: Math.min(panel.width - 40, Math.max(300, heading.implicitWidth + 120))
            height: frame.ribbonHeight
            x: (panel.width - width) / 2
            y: -height / 2

            ResizableMC {
                mc: "MCPopUpRibbon"
                width: ribbon.width
                height: ribbon.height
            }
            Label {
                id: heading

                objectName: "title"
                // The ribbon's face: between its tails, above its fold.
                x: 44
                y: 2
                width: ribbon.width - 88
                height: 48
                text: frame.title
                shade: "#560C1E"
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Theme.title
                })
            }
        }

        ButtonClosePopUpSkin {
            id: close

            objectName: "buttonClose"
            visible: frame.closable
            x: panel.width - width * 0.75
            y: -height * 0.25
            onClicked: frame.closeClicked()
        }
    }
}
