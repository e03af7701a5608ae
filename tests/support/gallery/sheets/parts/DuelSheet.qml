import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// A duel pop-up on a 1280 x 720 screen over the dimmed lobby, centred as the queue
// places it. The sheet puts the pop-up inside.
Item {
    id: sheet

    default property alias popUpArea: area.data

    width: 1280
    height: 720

    Component.onCompleted: {
        const own = Client.lobby.userInfo;
        own.name = "Marisol";
        own.money = 128450;
        own.ELO = 1482;
        own.photo = "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png";
    }

    GroupLobby {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    Item {
        id: area

        anchors.fill: parent
    }
}
