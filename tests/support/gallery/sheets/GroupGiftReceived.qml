import QtQuick
import Tesselo.Screens
import "parts"

// A rose from a friend, with the way to give one back.
NoticeSheet {
    GroupGiftReceived {
        anchors.centerIn: parent
        popUp: GiftSample {
            title: "Gifts"
            text: "You received Rose from Marisol"
        }
    }
}
