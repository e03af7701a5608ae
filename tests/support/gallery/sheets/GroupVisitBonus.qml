import QtQuick
import Tesselo.Screens
import "parts"

// The third day of seven just paid, with the invitation.
NoticeSheet {
    GroupVisitBonus {
        anchors.centerIn: parent
        popUp: LadderSample {
            day: 3
        }
    }
}
