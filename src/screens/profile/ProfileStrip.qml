pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Screens

// One strip of the profile: its cells in one horizontal row, each the component that
// the profile names for its item. A tap on a cell asks the profile to select it.
ListView {
    id: strip

    property var profile: null
    // "achievements" or "gifts".
    property string kind
    // Pixels per unit of the cells.
    property real k: 1

    signal chosen(int index)

    orientation: ListView.Horizontal
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    height: 230 * k
    highlightFollowsCurrentItem: false

    delegate: Item {
        id: slot

        required property int index
        required property QtObject modelData

        objectName: String(index)
        width: 230 * strip.k
        height: 230 * strip.k

        Loader {
            anchors.fill: parent
            source: {
                if (!strip.profile)
                    return "";
                const name = strip.kind === "gifts" ? strip.profile.giftsItemRenderer(slot.modelData) : strip.profile.achievementsItemRenderer(slot.modelData);
                return name + ".qml";
            }
            onLoaded: {
                item.profile = strip.profile;
                item.item = Qt.binding(() => slot.modelData);
                item.k = Qt.binding(() => strip.k);
                item.tapped.connect(() => strip.chosen(slot.index));
            }
        }
    }
}
