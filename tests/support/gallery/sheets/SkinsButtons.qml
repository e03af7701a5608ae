import QtQuick
import Tesselo.Skins

// Every push-button skin in each of its four states.
Rectangle {
    id: sheet

    width: 1720
    height: 1240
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

    // One state of a skin, labelled with the state's name.
    component Cell: Column {
        id: cell

        property string stateName
        property Component skin

        width: Math.max(holder.width, caption.implicitWidth)
        spacing: 4
        Component.onCompleted: skin.createObject(holder, {
            forcedState: stateName
        })

        Item {
            id: holder

            width: childrenRect.width
            height: childrenRect.height
        }
        Text {
            id: caption

            text: cell.stateName
            color: Theme.mist
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Normal,
                pixelSize: Theme.badge
            })
        }
    }

    // One skin in every state, under its name.
    component Card: Column {
        id: card

        property string name
        property Component skin
        property var shownStates: ["up", "over", "down", "disabled"]

        spacing: 6
        Component.onCompleted: {
            for (const state of shownStates)
                cellMaker.createObject(cells, {
                    stateName: state,
                    skin: skin
                });
        }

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
            id: cells

            spacing: 18
        }
        Component {
            id: cellMaker

            Cell {}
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
            name: "BlueReconnectionSkin"
            skin: BlueReconnectionSkin {
                text: "Reconnect"
            }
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
            shownStates: ["up", "disabled"]
            skin: ButtonGreenSkin {
                width: 200
                text: "Play with your friends tonight"
            }
        }
    }
}
