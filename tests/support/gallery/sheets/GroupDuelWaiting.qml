import QtQuick
import Tesselo.Screens
import "parts"

// The challenger waits for Desmond's answer.
DuelSheet {
    GroupDuelWaiting {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        popUp: DuelSample {
            name: "Desmond"
            bet: 5000
            text: "Wait for Desmond to play the game, the game bet is 5,000 chips"
        }
    }
}
