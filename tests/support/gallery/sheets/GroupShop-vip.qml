import QtQuick
import Tesselo.Screens
import "parts"

// The shop on its vip tab with the sample catalogue.
Item {
    width: 1280
    height: 720

    GroupShop {
        anchors.fill: parent
        popUp: ShopSample {
            tab: 1
            vipTimeText: "VIP time left: 6 days 23 hours"
        }
    }
}
