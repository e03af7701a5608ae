import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import Tesselo.App

// The client's window. The stage is the device screen of the settings: screens are laid
// out on it at that size, and the stage as a whole is scaled to fit the window, so art
// and text are drawn at the size they are shown at and stay sharp. Screens go into the
// stage.
Window {
    id: window

    required property size device

    width: device.width
    height: device.height
    color: "#071E2E"
    title: App.gameName

    Item {
        id: stage

        objectName: "Main"
        width: window.device.width
        height: window.device.height
        transformOrigin: Item.TopLeft
        scale: Math.min(window.width / width, window.height / height)
        x: (window.width - width * scale) / 2
        y: (window.height - height * scale) / 2
        clip: true

        // Art is drawn for the pixels it covers in the window, however the stage is scaled.
        Binding {
            target: Theme
            property: "pixelScale"
            value: stage.scale * Screen.devicePixelRatio
        }

        Wall {
            anchors.fill: parent
        }

        LogPanel {
            id: gLog

            objectName: "gLog"
            visible: false
            anchors.fill: parent
            anchors.margins: 32
        }
    }
}
