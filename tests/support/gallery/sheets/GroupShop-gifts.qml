import QtQuick
import Tesselo.Screens
import "parts"

// The shop on its gifts tab with the sample catalogue.
Item {
    width: 1280
    height: 720

    GroupShop {
        anchors.fill: parent
        popUp: ShopSample {
            tab: 2
            selectedGift: 1
            selectedRecipient: 0
        }
    }
}
