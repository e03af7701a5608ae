import QtQuick
import Tesselo.Skins

// The dot at a picture's edge that tells the player is online.
Rectangle {
    width: 30
    height: width
    radius: width / 2
    color: Theme.green
    border.color: Theme.night
    border.width: Math.max(2, width / 10)
}
