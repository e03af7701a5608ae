import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// A tournament notice over the dimmed wall, centred as the modal queue places it. The
// sheet puts the notice inside.
Item {
    default property alias popUpArea: area.data

    width: 1280
    height: 720

    Wall {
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
