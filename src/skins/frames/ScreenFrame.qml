pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins

// The frame of a full-size screen: a backdrop over the whole stage, a header strip with
// the title, the tabs and the round close button, and below it the brass-rimmed panel
// that holds the screen's content. Which tab is current is the screen's to say; the
// frame reports taps on the tabs and on the close button.
Item {
    id: frame

    property string title
    property string titleArt
    // The tabs' labels, left to right.
    property var tabs: []
    property int currentTab: 0
    default property alias content: body.data
    // Extra items of the header, right of the tabs (a balance, say).
    property alias headerContent: headerSlot.data
    readonly property alias panel: panel
    readonly property alias buttonClose: close
    // Room inside the panel's rim, in pixels.
    property real padding: 28
    readonly property real headerHeight: 88

    signal tabClicked(int index)
    signal closeClicked

    width: parent ? parent.width : 1280
    height: parent ? parent.height : 720

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.teal
            }
            GradientStop {
                position: 1
                color: Theme.navy
            }
        }

        // Nothing behind a full-size screen takes a tap.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    Item {
        id: header

        objectName: "header"
        x: 12
        y: 4
        width: frame.width - 24
        height: frame.headerHeight

        ResizableMC {
            mc: "MCHeader"
            width: header.width
            height: header.height
        }

        Row {
            id: heading

            x: 28
            height: header.height - 12
            spacing: 12

            Art {
                name: frame.titleArt
                visible: frame.titleArt.length > 0
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 320)
                text: frame.title
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Theme.title
                })
            }
        }

        Row {
            id: tabRow

            x: heading.x + heading.width + 32
            // The tabs stand on the strip's gold edge.
            y: header.height - 16 - height
            spacing: 8

            Repeater {
                model: frame.tabs

                FrameTab {
                    required property int index
                    required property string modelData

                    objectName: "tab" + index
                    anchors.bottom: parent.bottom
                    width: Math.max(implicitWidth, 150)
                    text: modelData
                    checked: index === frame.currentTab
                    onClicked: frame.tabClicked(index)
                }
            }
        }

        Item {
            id: headerSlot

            x: tabRow.x + tabRow.width + 16
            width: close.x - x - 16
            height: header.height - 12
        }

        ButtonClosePopUpSkin {
            id: close

            objectName: "buttonClose"
            x: header.width - width - 20
            y: (header.height - 12 - height) / 2
            onClicked: frame.closeClicked()
        }
    }

    Item {
        id: panel

        objectName: "panel"
        x: 20
        y: header.y + header.height + 4
        width: frame.width - 40
        height: frame.height - y - 16

        ResizableMC {
            mc: "MCPanel"
            width: panel.width
            height: panel.height
        }

        Item {
            id: body

            objectName: "body"
            x: frame.padding
            y: frame.padding
            width: panel.width - 2 * frame.padding
            height: panel.height - 2 * frame.padding
        }
    }
}
