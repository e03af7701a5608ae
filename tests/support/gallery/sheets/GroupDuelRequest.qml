import QtQuick
import Tesselo.Screens
import "parts"

// A challenge from a player with a very long name.
DuelSheet {
    GroupDuelRequest {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        popUp: DuelSample {
            readonly property string longName: "Maximiliana Esperanza de la Cruz Villanueva-Montenegro"

            name: longName
            bet: 1000000
            text: longName + " invite you to a game, the game bet is 1,000,000 chips"
        }
    }
}
