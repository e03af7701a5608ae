import QtQuick
import Tesselo.Screens
import "parts"

// The challenge of a player whose chips are not known: no chips line. The name reads
// right to left.
DuelSheet {
    GroupDuelInvite {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        popUp: DuelSample {
            name: "نور الهدى"
            text: "Chose a bet to invite نور الهدى to a game"
            photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png"
        }
    }
}
