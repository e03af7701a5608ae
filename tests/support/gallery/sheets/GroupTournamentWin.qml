import QtQuick
import Tesselo.Screens
import "parts"

// The win of a tournament: the name, the prize and the field beaten.
NoticeSheet {
    GroupTournamentWin {
        anchors.centerIn: parent
        popUp: NoticeSample {
            title: "Congratulations!"
            text: "You won the tournament Spring Cup!"
            text2: "You won 2500 chips, took place 3 and beat 37 participants"
        }
    }
}
