import QtQuick
import Tesselo.Screens
import "parts"

// The lost lead, with the place and the points.
NoticeSheet {
    GroupNotLeader {
        anchors.centerIn: parent
        popUp: NoticeSample {
            title: "You lost the lead"
            text: "You are no longer the tournament leader"
            text2: "Your place: 4"
            text3: "You have 3950 points"
        }
    }
}
