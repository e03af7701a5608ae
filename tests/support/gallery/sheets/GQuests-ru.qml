import QtQuick
import Tesselo.Gallery
import Tesselo.Screens

// The quest list in Russian, whose words run longest.
Item {
    width: 1280
    height: 720

    QuestsScript {
        id: script

        russian: true
    }

    GQuests {
        anchors.fill: parent
        popUp: script.popUp
    }
}
