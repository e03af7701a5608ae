import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The settings panel with sound on and music off.
Item {
    id: sheet

    width: 1280
    height: 720

    Component.onCompleted: Client.sounds.disabledMusic = true

    GSettings {
        anchors.fill: parent
    }
}
