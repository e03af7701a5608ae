import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The plain message box: the single game's question with a centred gold text, and a
// notice with a picture above its text and no Cancel.
Item {
    id: sheet

    component Sample: QtObject {
        // The queue's scale on a 1280 x 720 screen.
        property real scale: (720 - 720 / 14) / 537
        property real width
        property real height
        property string title
        property string text
        property string labelOk
        property string labelCancel
        property bool showClose: true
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

    Row {
        anchors.centerIn: parent
        spacing: 40

        GroupPopUpPlain {
            anchors.verticalCenter: parent.verticalCenter
            popUp: Sample {
                title: "Single game"
                text: "Continue the game for 500 chips?"
                labelOk: "Ok"
                labelCancel: "Cancel"
                textAlign: "center"
                color: 0xFFE58A
                fontSize: 22
            }
        }
        GroupPopUpPlain {
            anchors.verticalCenter: parent.verticalCenter
            popUp: Sample {
                title: "Tournament"
                text: "The tournament is over. Your place: 4"
                labelOk: "Ok"
                imageTop: "MCIconTournamentWin"
                textAlign: "center"
            }
        }
    }
}
