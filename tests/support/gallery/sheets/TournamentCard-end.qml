import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import Tesselo.Gallery

// The lobby's tournament card once the tournament is over.
Rectangle {
    width: 364
    height: 424
    color: Theme.teal

    TournamentScript {
        moment: "end"
    }

    TournamentCard {
        x: 32
        y: 32
        text: Client.texts.buttonTournament
    }
}
