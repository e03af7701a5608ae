import QtQuick
import Tesselo.Screens
import "parts"

// The shop before any catalogue, or after an empty one: the chips tab stays tidy.
Item {
    width: 1280
    height: 720

    GroupShop {
        anchors.fill: parent
        popUp: ShopSample {
            empty: true
        }
    }
}
