import QtQuick
import Tesselo.Skins

// The shared frames: a full-size screen with its header and tabs, a modal pop-up over
// its scrim, the two list rows and the header's tab in each state.
Rectangle {
    id: sheet

    width: 1760
    height: 840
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

    component Heading: Text {
        color: Theme.goldLight
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.caption
        })
    }
    component Caption: Text {
        color: Theme.mist
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Normal,
            pixelSize: Theme.badge
        })
    }
    component Line: Text {
        color: Theme.textOnIvory
        font: Qt.font({
            family: Theme.family,
            weight: Font.Bold,
            pixelSize: Theme.body
        })
    }

    Heading {
        x: 32
        y: 16
        text: "ScreenFrame, 1024 x 576"
    }
    Item {
        x: 32
        y: 44
        width: 1024
        height: 576
        clip: true

        ScreenFrame {
            title: "Shop"
            tabs: ["Chips", "VIP", "Gifts"]
            currentTab: 0

            Column {
                spacing: 14

                RowFrame {
                    width: 600
                    height: 76

                    Line {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Nana Rosa"
                    }
                }
                RowFrame {
                    width: 600
                    height: 76
                    teal: true

                    Line {
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.textOnDark
                        text: "Fiona"
                    }
                }
            }
        }
    }

    Heading {
        x: 1090
        y: 16
        text: "PopUpFrame over its scrim"
    }
    Rectangle {
        x: 1090
        y: 44
        width: 640
        height: 460
        color: Theme.felt
        clip: true

        PopUpFrame {
            title: "Attention"
            panelWidth: 520
            panelHeight: 320

            RowFrame {
                width: parent.width
                height: 130

                Line {
                    anchors.fill: parent
                    anchors.margins: 8
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    text: "Leave your table and move to another hall?"
                }
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                ButtonGreenSkin {
                    width: 200
                    text: "Ok"
                }
            }
        }
    }

    Heading {
        x: 1090
        y: 524
        text: "FrameTab: up, over, down, selected"
    }
    Row {
        x: 1090
        y: 552
        spacing: 16

        Repeater {
            model: ["up", "over", "down", "upAndSelected"]

            Column {
                id: tabCell

                required property string modelData

                spacing: 4

                Item {
                    width: 150
                    height: 56

                    FrameTab {
                        anchors.bottom: parent.bottom
                        width: 150
                        text: "Weekly"
                        forcedState: tabCell.modelData
                    }
                }
                Caption {
                    text: tabCell.modelData
                }
            }
        }
    }

    Heading {
        x: 32
        y: 648
        text: "RowFrame: ivory, teal"
    }
    Row {
        x: 32
        y: 676
        spacing: 24

        RowFrame {
            width: 440
            height: 100

            Line {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                text: "Guest 4817"
            }
        }
        RowFrame {
            width: 440
            height: 100
            teal: true

            Line {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                color: Theme.textOnDark
                text: "Fiona"
            }
        }
    }
}
