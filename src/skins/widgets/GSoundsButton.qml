import QtQuick
import Tesselo.Skins

// The sound toggle: one of three buttons in one spot, for the two sound switches of
// the client, which the settings panel changes too. By default it follows the switches
// themselves; a host may bind effectsOff and musicOff to show another pair.
Item {
    id: root

    property bool effectsOff: rule.soundsDisabled
    property bool musicOff: rule.musicDisabled
    readonly property alias buttonMusic: buttonMusic
    readonly property alias buttonSound: buttonSound
    readonly property alias buttonMuted: buttonMuted

    implicitWidth: buttonMusic.implicitWidth
    implicitHeight: buttonMusic.implicitHeight

    SoundToggle {
        id: rule

        effectsOff: root.effectsOff
        musicOff: root.musicOff
    }

    ButtonMusicSkin {
        id: buttonMusic

        objectName: "buttonMusic"
        anchors.centerIn: parent
        visible: rule.showing === SoundToggle.Music
        onClicked: rule.clickMusic()
    }

    ButtonSoundSkin {
        id: buttonSound

        objectName: "buttonSound"
        anchors.centerIn: parent
        visible: rule.showing === SoundToggle.Sound
        onClicked: rule.clickSound()
    }

    ButtonMuteSkin {
        id: buttonMuted

        objectName: "buttonMuted"
        anchors.centerIn: parent
        visible: rule.showing === SoundToggle.Muted
        onClicked: rule.clickMuted()
    }
}
