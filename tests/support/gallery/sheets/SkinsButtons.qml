import QtQuick
import Tesselo.Skins

// Every push-button skin in each of its four states.
Rectangle {
    id: sheet

    readonly property var states: ["up", "over", "down", "disabled"]

    width: 1720
    height: 1080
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

    // One skin in every state, under its name.
    component Card: Column {
        id: card

        property string name
        property Component skin
        property var states: sheet.states

        spacing: 6

        Text {
            text: card.name
            color: Theme.goldLight
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: Theme.caption
            })
        }
        Row {
            spacing: 18

            Repeater {
                model: card.states

                Column {
                    id: cell

                    required property string modelData

                    spacing: 4

                    Loader {
                        sourceComponent: card.skin
                        onLoaded: item.forcedState = cell.modelData
                    }
                    Text {
                        text: cell.modelData
                        color: Theme.mist
                        font: Qt.font({
                            family: Theme.familyCond,
                            weight: Font.Normal,
                            pixelSize: Theme.badge
                        })
                    }
                }
            }
        }
    }

    Flow {
        x: 32
        y: 28
        width: sheet.width - 64
        spacing: 36

        Card {
            name: "ButtonOrangeSkin"
            skin: ButtonOrangeSkin {
                text: "Play"
            }
        }
        Card {
            name: "ButtonGreenSkin"
            skin: ButtonGreenSkin {
                text: "Join"
            }
        }
        Card {
            name: "ButtonOrangeBigSkin"
            skin: ButtonOrangeBigSkin {
                text: "Create table"
            }
        }
        Card {
            name: "ButtonGreenBigSkin"
            skin: ButtonGreenBigSkin {
                text: "Collect"
            }
        }
        Card {
            name: "ButtonJoinTournamentSkin"
            skin: ButtonJoinTournamentSkin {
                text: "Join"
                labelText: "Entry 5,000 chips"
            }
        }
        Card {
            name: "LoginFacebookButtonSkin"
            skin: LoginFacebookButtonSkin {
                text: "Log in"
            }
        }
        Card {
            name: "BlueReconnectionSkin"
            skin: BlueReconnectionSkin {
                text: "Reconnect"
            }
        }
        Card {
            name: "BtnGreenSkin"
            skin: BtnGreenSkin {
                text: "+"
            }
        }
        Card {
            name: "ButtonClosePopUpSkin"
            skin: ButtonClosePopUpSkin {}
        }
        Card {
            name: "ButtonScrollLeftSkin"
            skin: ButtonScrollLeftSkin {}
        }
        Card {
            name: "ButtonScrollRightSkin"
            skin: ButtonScrollRightSkin {}
        }
        Card {
            name: "ButtonOrangeSkin stretched to 260 x 70"
            skin: ButtonOrangeSkin {
                width: 260
                height: 70
                text: "Play now"
            }
        }
        Card {
            name: "ButtonGreenSkin, a long label"
            states: ["up", "disabled"]
            skin: ButtonGreenSkin {
                width: 200
                text: "Play with your friends tonight"
            }
        }
    }
}
