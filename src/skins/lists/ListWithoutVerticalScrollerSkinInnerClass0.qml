import QtQuick
import Tesselo.Skins

// The drop indicator of a list: always 3 x 3.
Item {
    readonly property real side: 3

    width: side
    height: side
    implicitWidth: side
    implicitHeight: side

    Rectangle {
        anchors.fill: parent
        color: Theme.goldLight
    }
}
