import QtQuick
import Tesselo.Screens
import "parts"

// The end of a tournament for the player, with its first two players (nobody third).
NoticeSheet {
    GroupTournamentFinished {
        anchors.centerIn: parent
        popUp: NoticeSample {
            title: "Tournament finished"
            text: "The tournament Spring Cup is over. You took place 12 and beat 28 participants"
        }
    }
}
