import QtQuick
import Tesselo.Screens
import "parts"

// The challenge of a player whose chips are known, at a stake of 5K.
DuelSheet {
    GroupDuelInvite {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        popUp: DuelSample {
            name: "Desmond"
            text: "Chose a bet to invite Desmond to a game"
            selectedIndex: 9
            opponentChipsKnown: true
            opponentChips: "Desmond has 25,400 chips"
        }
    }
}
