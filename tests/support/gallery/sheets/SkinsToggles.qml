import QtQuick
import Tesselo.Skins

// Every toggle and the check box in each of their eight states.
Rectangle {
    id: sheet

    width: 1920
    height: 900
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
        property var shownStates: ["up", "over", "down", "disabled", "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"]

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

            spacing: 20
        }
        Component {
            id: cellMaker

            Cell {}
        }
    }

    Column {
        x: 32
        y: 28
        spacing: 30

        Card {
            name: "ToggleBtnSkin"
            skin: ToggleBtnSkin {
                text: "Sound"
            }
        }
        Card {
            name: "ToggleBtnShopChipsSkin"
            skin: ToggleBtnShopChipsSkin {
                text: "Chips"
            }
        }
        Card {
            name: "ToggleBtnShopVIPSkin"
            skin: ToggleBtnShopVIPSkin {
                text: "VIP"
            }
        }
        Card {
            name: "ToggleBtnShopGiftsSkin"
            skin: ToggleBtnShopGiftsSkin {
                text: "Gifts"
            }
        }
        Card {
            name: "CheckBoxSkin"
            skin: CheckBoxSkin {
                text: "Marisol"
            }
        }
        Card {
            name: "CheckBoxSkin without a label"
            skin: CheckBoxSkin {}
        }
    }
}
