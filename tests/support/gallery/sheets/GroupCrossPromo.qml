import QtQuick
import Tesselo.Screens

// The sibling game's promotion over the lobby's backdrop.
Item {
    width: 1280
    height: 720

    Wall {
        anchors.fill: parent
    }
    GroupCrossPromo {
        anchors.fill: parent
    }
}
