pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins

// The stepper, the sound toggle and its button skins in every state, and the counting
// labels at rest.
Rectangle {
    id: sheet

    readonly property var states: ["up", "over", "down", "disabled"]

    width: 1280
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
            weight: Font.Bold,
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

    Column {
        x: Theme.margin
        y: Theme.margin
        spacing: 8

        Heading {
            text: "ButtonMinusSkin"
        }
        Row {
            spacing: 22

            Repeater {
                model: sheet.states

                Column {
                    id: cell0

                    required property string modelData

                    spacing: 4

                    ButtonMinusSkin {
                        forcedState: cell0.modelData
                    }
                    Caption {
                        text: cell0.modelData
                    }
                }
            }
        }

        Heading {
            text: "ButtonPlusSkin"
        }
        Row {
            spacing: 22

            Repeater {
                model: sheet.states

                Column {
                    id: cell1

                    required property string modelData

                    spacing: 4

                    ButtonPlusSkin {
                        forcedState: cell1.modelData
                    }
                    Caption {
                        text: cell1.modelData
                    }
                }
            }
        }

        Heading {
            text: "ButtonMusicSkin"
        }
        Row {
            spacing: 22

            Repeater {
                model: sheet.states

                Column {
                    id: cell2

                    required property string modelData

                    spacing: 4

                    ButtonMusicSkin {
                        forcedState: cell2.modelData
                    }
                    Caption {
                        text: cell2.modelData
                    }
                }
            }
        }

        Heading {
            text: "ButtonSoundSkin"
        }
        Row {
            spacing: 22

            Repeater {
                model: sheet.states

                Column {
                    id: cell3

                    required property string modelData

                    spacing: 4

                    ButtonSoundSkin {
                        forcedState: cell3.modelData
                    }
                    Caption {
                        text: cell3.modelData
                    }
                }
            }
        }

        Heading {
            text: "ButtonMuteSkin"
        }
        Row {
            spacing: 22

            Repeater {
                model: sheet.states

                Column {
                    id: cell4

                    required property string modelData

                    spacing: 4

                    ButtonMuteSkin {
                        forcedState: cell4.modelData
                    }
                    Caption {
                        text: cell4.modelData
                    }
                }
            }
        }
    }

    Column {
        x: 560
        y: Theme.margin
        spacing: 14

        Heading {
            text: "GroupPlusMinus"
        }
        Row {
            spacing: 40

            Column {
                spacing: 4

                GroupPlusMinus {
                    dataProvider: [100, 500, 1000, 5000, 10000]
                    selectedIndex: 2
                }
                Caption {
                    text: "selectedIndex 2 of 100, 500, 1000, 5000, 10000"
                }
            }
            Column {
                spacing: 4

                GroupPlusMinus {
                    dataProvider: [100, 500, 1000]
                    bgVisible: false
                }
                Caption {
                    text: "bgVisible false"
                }
            }
        }

        Item {
            width: 1
            height: 24
        }
        Heading {
            text: "GSoundsButton"
        }
        Row {
            spacing: 60

            Repeater {
                model: [
                    {effectsOff: false, musicOff: false, caption: "effects on, music on"},
                    {effectsOff: false, musicOff: true, caption: "effects on, music off"},
                    {effectsOff: true, musicOff: false, caption: "effects off"}
                ]

                Column {
                    id: toggle

                    required property var modelData

                    spacing: 4

                    GSoundsButton {
                        effectsOff: toggle.modelData.effectsOff
                        musicOff: toggle.modelData.musicOff
                    }
                    Caption {
                        text: toggle.modelData.caption
                    }
                }
            }
        }

        Item {
            width: 1
            height: 24
        }
        Heading {
            text: "LabelNumber, LabelDelayNumber (at rest)"
        }
        Row {
            spacing: 60

            Column {
                spacing: 4

                LabelNumber {
                    width: 220
                    height: 44
                    text: "128450"
                    color: Theme.amount
                    font: Qt.font({
                        family: Theme.family,
                        weight: Font.Black,
                        pixelSize: Theme.card
                    })
                }
                Caption {
                    text: "LabelNumber 128450"
                }
            }
            Column {
                spacing: 4

                LabelDelayNumber {
                    width: 220
                    height: 44
                    text: "2500"
                    color: Theme.amount
                    font: Qt.font({
                        family: Theme.family,
                        weight: Font.Black,
                        pixelSize: Theme.card
                    })
                }
                Caption {
                    text: "LabelDelayNumber 2500"
                }
            }
        }
    }
}
