import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// An achievement's toast in the lobby: its picture and no label, at the size its layer
// gives it on a 1280 x 720 screen.
Item {
    component Sample: QtObject {
        property real scale: Client.lobbyM.s
        property string picture
        property string label
        property string group
        property bool ready: false
        property bool pictureFailed: false

        function pictureLoaded() {
            ready = true;
        }
        function pictureNotLoaded() {
            pictureFailed = true;
            ready = true;
        }
        function tap() {
        }
    }

    width: 640
    height: 200

    Wall {
        anchors.fill: parent
    }

    GroupPopUpSmall {
        anchors.centerIn: parent
        layerUnit: Client.lobbyM.scale
        popUp: Sample {
            picture: "qrc:/art/MCIconTournamentWin.svg"
        }
    }
}
