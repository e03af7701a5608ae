import QtQuick
import Tesselo.Screens
import "parts"

// A new leader of the tournament, with its points.
NoticeSheet {
    GroupBecomeLeader {
        anchors.centerIn: parent
        popUp: NoticeSample {
            title: "New leader"
            text: "You are the tournament leader!"
            text2: "You have 4200 points"
        }
    }
}
