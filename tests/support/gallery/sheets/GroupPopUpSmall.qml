import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// Toasts at the size their layer gives them on a 1280 x 720 screen: a quest's progress
// with its status icon, a duel challenge's stake, and one whose picture failed, which
// shows without it.
Item {
    id: sheet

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

    width: 1280
    height: 720

    Wall {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        spacing: 28

        GroupPopUpSmall {
            layerUnit: Client.lobbyM.scale
            popUp: Sample {
                picture: "qrc:/art/MCQuestsBtn.svg"
                label: "3 / 5"
                group: "MCQuestNew"
            }
        }
        GroupPopUpSmall {
            layerUnit: Client.lobbyM.scale
            popUp: Sample {
                picture: "qrc:/art/MCChipIcon.svg"
                label: "12.5K"
            }
        }
        GroupPopUpSmall {
            layerUnit: Client.lobbyM.scale
            popUp: Sample {
                picture: ""
                label: "A very long label that has to fit into the toast"
                group: "check"
            }
        }
    }
}
