import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import Tesselo.Gallery

// The tournament pop-up before the player has joined: the fee on Join.
Rectangle {
    width: 1280
    height: 720
    color: Theme.scrim

    TournamentScript {
        id: script

        moment: "run"
    }

    GroupTournament {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        popUp: script.popUp
    }
}
