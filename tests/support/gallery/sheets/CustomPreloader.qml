import QtQuick
import Tesselo.Screens

// The start-up display halfway.
Item {
    width: 1280
    height: 720

    CustomPreloader {
        anchors.fill: parent
        progress: 0.5
        text: "50%"
    }
}
