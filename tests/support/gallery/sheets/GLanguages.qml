import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The languages panel with the development file host's list, English chosen.
Item {
    id: sheet

    width: 1280
    height: 720

    Component.onCompleted: Client.locals.loadLocals("http://127.0.0.1:8180/domino/assetsm/locale/locals.xml")

    Connections {
        target: Client.locals

        function onComplete() {
            Client.locals.selectedId = "en_US";
        }
    }

    GLanguages {
        anchors.fill: parent
    }
}
