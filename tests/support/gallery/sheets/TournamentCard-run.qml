import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import Tesselo.Gallery

// The lobby's tournament card while the tournament runs, with its jackpot.
Rectangle {
    width: 364
    height: 424
    color: Theme.teal

    TournamentScript {
        moment: "run"
    }

    TournamentCard {
        x: 32
        y: 32
        text: Client.texts.buttonTournament
    }
}
