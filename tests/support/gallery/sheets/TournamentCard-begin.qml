import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import Tesselo.Gallery

// The lobby's tournament card a day and a bit before the begin.
Rectangle {
    width: 364
    height: 424
    color: Theme.teal

    TournamentScript {
        moment: "begin"
    }

    TournamentCard {
        x: 32
        y: 32
        text: Client.texts.buttonTournament
    }
}
