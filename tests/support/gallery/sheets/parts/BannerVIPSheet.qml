import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The offer to become VIP over the scrim, at the queue's scale on a 1280 x 720 screen.
Item {
    width: 1280
    height: 720

    Wall {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    GBannerVIP {
        anchors.centerIn: parent
        popUp: QtObject {
            property real scale: (720 - 720 / 14) / 537
            property real width
            property real height
            property bool visible: true

            function onClickOk() {
            }
            function onClickClose() {
            }
            function key(code) {
            }
        }
    }
}
