import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The prompt to connect to the social network over the scrim, at the scale the queue
// gives it on a 1280 x 720 screen, with the texts of a wall post.
Item {
    id: sheet

    width: 1280
    height: 720

    Wall {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    GPopUpLoginToFB {
        anchors.centerIn: parent
        popUp: QtObject {
            // The queue's scale on a 1280 x 720 screen.
            property real scale: (720 - 720 / 14) / 537
            property real width
            property real height
            readonly property string shownTitle: "Connect to Facebook"
            readonly property string shownText: "Connect to Facebook to share"
            readonly property string shownLabelOk: "Ok"
            readonly property string shownLabelCancel: "Cancel"
            readonly property bool shownClose: true
            readonly property string imageTop: ""
            readonly property string imageLeft: ""
            readonly property string imageRight: ""
            readonly property string imageBottom: ""
            readonly property string iconPicture: ""
            readonly property int fontSize: 18
            readonly property string textAlign: "left"
            readonly property int color: 0xFFFFFF

            function ok() {
            }
            function cancel() {
            }
            function tapBody() {
            }
            function key(charCode) {
            }
        }
    }
}
