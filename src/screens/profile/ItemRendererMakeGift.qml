import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The way to give the player a gift: the gift icon on the background. Its hovered
// state looks as its normal one.
ProfileCell {
    id: cell

    property var profile: null

    back: "MCUserInfoGiftBg"
    state: hover.hovered ? "hovered" : "normal"
    states: [
        State {
            name: "normal"
        },
        State {
            name: "hovered"
        }
    ]

    HoverHandler {
        id: hover
    }

    Art {
        anchors.centerIn: parent
        width: 96 * cell.k
        height: width
        name: "MCIconGift"
    }
}
