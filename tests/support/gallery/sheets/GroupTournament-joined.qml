import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import Tesselo.Gallery

// The tournament pop-up after joining: the tournament's chips, the own place and Play.
Rectangle {
    width: 1280
    height: 720
    color: Theme.scrim

    TournamentScript {
        id: script

        moment: "joined"
    }

    GroupTournament {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        popUp: script.popUp
    }
}
