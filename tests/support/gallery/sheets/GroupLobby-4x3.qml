import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The lobby on a 4:3 screen of 1024 x 768, with a guest who has just come in.
Item {
    id: sheet

    width: 1024
    height: 768

    Component.onCompleted: {
        const own = Client.lobby.userInfo;
        own.money = 10000;
        own.ELO = 1200;
        own.photo = "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png";
    }

    GroupLobby {
        anchors.fill: parent
    }
}
