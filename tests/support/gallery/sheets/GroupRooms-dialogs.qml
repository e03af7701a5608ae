import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The rooms' dialogs as the queue shows them on a 1280 x 720 screen: leaving the own
// table, the all-in stake allowed and denied, and a VIP hall for a player who is none.
Item {
    id: sheet

    component Sample: QtObject {
        // The queue's scale on a 1280 x 720 screen.
        property real scale: (720 - 720 / 14) / 537
        property real width
        property real height
        property string shownTitle: "Alert"
        property string shownText
        property string shownLabelOk: "Ok"
        property string shownLabelCancel
        property bool shownClose: true
        property string imageTop
        property string imageLeft
        property string imageRight
        property string imageBottom
        property string iconPicture
        property int fontSize: 18
        property string textAlign: "left"
        property int color: 0xFFFFFF

        function ok() {
        }
        function cancel() {
        }
        function tapBody() {
        }
        function key(charCode) {
        }
    }

    width: 1280
    height: 720

    Wall {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 24

        GroupPopUp {
            popUp: Sample {
                shownText: "Leave your table ?"
                shownLabelCancel: "Cancel"
                imageLeft: "MCIconQuestion"
            }
        }
        GroupPopUp {
            popUp: Sample {
                shownTitle: "All in"
                shownText: "All In ? Stake all your balance of 128450 chips"
                shownLabelCancel: "Cancel"
                imageLeft: "MCIconMoney"
            }
        }
        GroupPopUp {
            popUp: Sample {
                shownTitle: "All in"
                shownText: "All In ? Denied! Stake all your balance of 350 chips"
                imageLeft: "MCIconMoney"
            }
        }
        GroupPopUp {
            popUp: Sample {
                shownText: "You have to be a VIP. Buy VIP ?"
                shownLabelOk: "Shop"
                imageLeft: "MCIconVIP"
            }
        }
    }
}
