import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import Tesselo.App

// The client's window. The stage is the device screen of the settings: screens are laid
// out on it at that size, and the stage as a whole is scaled to fit the window, so art
// and text are drawn at the size they are shown at and stay sharp. On the stage: the
// application with the root screen once it is on the stage, the modal pop-up over it,
// and the start-up display until the start-up is complete.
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

        ApplicationSkin {
            anchors.fill: parent
            visible: Shell.main.onStage

            GroupMain {
                anchors.fill: parent
            }
        }

        ModalLayer {
            anchors.fill: parent
        }

        CustomPreloader {
            anchors.fill: parent
            visible: Shell.main.preloader.showing && !Shell.main.preloader.preloaderDone
            progress: Shell.main.preloader.progress
            text: Shell.main.preloader.text
            displayScale: Shell.main.preloader.scale
        }
    }
}
