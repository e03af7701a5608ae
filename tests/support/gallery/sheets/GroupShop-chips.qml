import QtQuick
import Tesselo.Screens
import "parts"

// The shop on its chips tab with the sample catalogue.
Item {
    width: 1280
    height: 720

    GroupShop {
        anchors.fill: parent
        popUp: ShopSample {
            tab: 0
        }
    }
}
