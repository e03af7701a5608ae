pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins

// One skin in every state given, side by side under its name, each labelled with its
// state. prepare(skin, state) sets up each made skin, after its state is forced.
Column {
    id: card

    property string name
    property Component skin
    property var states: ["up", "over", "down", "disabled"]
    property var prepare: function (item, state) {}
    property int columns: states.length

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
    Grid {
        columns: card.columns
        spacing: 18

        Repeater {
            model: card.states

            Column {
                id: cell

                required property string modelData

                spacing: 4

                Loader {
                    id: made

                    sourceComponent: card.skin
                    onLoaded: {
                        // Rows and widgets have no states to force.
                        if ("forcedState" in made.item)
                            made.item["forcedState"] = cell.modelData;
                        card.prepare(made.item, cell.modelData);
                    }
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
