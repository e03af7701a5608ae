import QtQuick
import Tesselo.Screens
import "parts"

// Nana Rosa refused the challenge.
DuelSheet {
    GroupDuelRefuse {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        popUp: DuelSample {
            name: "Nana Rosa"
            photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png"
            bet: 500
            text: "Nana Rosa refuse your request to play, the game bet is 500 chips"
        }
    }
}
