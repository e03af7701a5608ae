import QtQuick
import Tesselo.Screens
import "parts"

// Desmond withdrew his challenge.
DuelSheet {
    GroupDuelCanceled {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        popUp: DuelSample {
            name: "Desmond"
            bet: 20000
            text: "Desmond cancel his request to play, the game bet is 20,000 chips"
        }
    }
}
