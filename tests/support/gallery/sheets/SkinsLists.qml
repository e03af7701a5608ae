import QtQuick
import Tesselo.Skins

// The scroll bar in its three states, its track and thumb, and the plain list with
// its drop indicator.
Rectangle {
    id: sheet

    width: 1440
    height: 720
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

    component Caption: Text {
        color: Theme.mist
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Normal,
            pixelSize: Theme.badge
        })
    }
    component Heading: Text {
        color: Theme.goldLight
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.caption
        })
    }
    component Sample: RowFrame {
        id: row

        required property int index

        width: 300
        height: 76
        teal: index === 2

        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 8
            text: "Row " + (row.index + 1)
            color: row.teal ? Theme.textOnDark : Theme.textOnIvory
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: Theme.body
            })
        }
    }

    Heading {
        x: 32
        y: 24
        text: "VScrollBarSkins"
    }
    Row {
        x: 32
        y: 52
        spacing: 48

        Repeater {
            model: [
                {
                    "state": "normal",
                    "size": 0.3,
                    "position": 0.25,
                    "enabled": true
                },
                {
                    "state": "disabled",
                    "size": 0.3,
                    "position": 0.25,
                    "enabled": false
                },
                {
                    "state": "inactive",
                    "size": 1,
                    "position": 0,
                    "enabled": true
                }
            ]

            Column {
                id: barCell

                required property var modelData

                spacing: 6

                VScrollBarSkins {
                    height: 300
                    size: barCell.modelData.size
                    position: barCell.modelData.position
                    enabled: barCell.modelData.enabled
                }
                Caption {
                    text: barCell.modelData.state
                }
            }
        }
    }

    Heading {
        x: 360
        y: 24
        text: "VScrollBarTrackSkin, VScrollBarThumbSkin"
    }
    Row {
        x: 360
        y: 52
        spacing: 28

        Repeater {
            model: ["up", "over", "down", "disabled"]

            Column {
                id: partCell

                required property string modelData

                spacing: 6

                Row {
                    spacing: 10

                    VScrollBarTrackSkin {
                        height: 300
                    }
                    VScrollBarThumbSkin {
                        height: 120
                    }
                }
                Caption {
                    text: partCell.modelData
                }
            }
        }
    }

    Heading {
        x: 32
        y: 400
        text: "ListWithoutVerticalScrollerSkinInnerClass0"
    }
    Row {
        x: 32
        y: 430
        spacing: 12

        Loader {
            sourceComponent: listDropIndicator.dropIndicator
        }
        Caption {
            text: "3 x 3"
        }
    }

    Heading {
        x: 760
        y: 24
        text: "ListWithoutVerticalScrollerSkin: normal, disabled"
    }
    Row {
        x: 760
        y: 52
        spacing: 24

        Repeater {
            model: [true, false]

            Column {
                id: listCell

                required property bool modelData

                spacing: 6

                ListWithoutVerticalScrollerSkin {
                    id: shown

                    height: 4 * 76 + 3 * 14
                    enabled: listCell.modelData
                    spacing: 14
                    model: 6
                    delegate: Sample {}
                }
                Caption {
                    text: listCell.modelData ? "normal" : "disabled"
                }
            }
        }
    }

    Heading {
        x: 32
        y: 480
        text: "ListWithoutVerticalScrollerSkin with rows 60 wide: 112 wide"
    }
    ListWithoutVerticalScrollerSkin {
        id: listDropIndicator

        x: 32
        y: 510
        height: 180
        bgFill: Theme.night
        spacing: 6
        model: 4
        delegate: Rectangle {
            required property int index

            width: 60
            height: 36
            radius: Theme.radiusTag
            color: Theme.lagoon
        }
    }
}
