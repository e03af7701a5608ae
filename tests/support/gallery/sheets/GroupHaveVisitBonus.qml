import QtQuick
import Tesselo.Screens
import "parts"

// The whole ladder reached, without a payment: no invitation.
NoticeSheet {
    GroupHaveVisitBonus {
        anchors.centerIn: parent
        popUp: LadderSample {
            day: 7
            invites: false
            textFriends: "0 friends in the game: 0 extra chips for you!"
        }
    }
}
