import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The lobby at the default screen of 1280 x 720, with a player of some standing.
Item {
    id: sheet

    width: 1280
    height: 720

    Component.onCompleted: {
        const own = Client.lobby.userInfo;
        own.name = "Marisol";
        own.money = 128450;
        own.ELO = 1482;
        own.photo = "http://127.0.0.1:8180/domino/assets/pictures/guest_1.png";
    }

    GroupLobby {
        anchors.fill: parent
    }
}
