import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The settings panel: a row each for sound and music with their On and Off toggles,
// then the language button, which names the language in use. The toggle of each pair
// that matches the switch shows as chosen.
ScreenFrame {
    id: frame

    property QtObject popUp: null
    readonly property QtObject sounds: Client.sounds

    objectName: "GSettings"
    title: Client.texts.popUpSettingsTitle
    onCloseClicked: popUp.onClickClose()

    component SwitchRow: Item {
        id: row

        property string icon
        property string label
        property bool on
        property alias toggleOn: toggleOn
        property alias toggleOff: toggleOff

        signal switchedOn
        signal switchedOff

        width: parent ? parent.width : 0
        height: 88

        ResizableMC {
            anchors.fill: parent
            mc: "MCRowTeal"
        }

        Art {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            name: row.icon
        }

        Label {
            objectName: "label"
            x: 100
            width: 220
            height: parent.height
            text: row.label
            font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: Theme.button })
            horizontalAlignment: Text.AlignLeft
        }

        ToggleBtnSkin {
            id: toggleOn

            objectName: "toggleOn"
            x: 330
            anchors.verticalCenter: parent.verticalCenter
            text: Client.texts.toggleButtonOn
            checked: row.on
            // The switch follows the service, not the tap.
            onClicked: {
                checked = Qt.binding(() => row.on);
                row.switchedOn();
            }
        }

        ToggleBtnSkin {
            id: toggleOff

            objectName: "toggleOff"
            x: 546
            anchors.verticalCenter: parent.verticalCenter
            text: Client.texts.toggleButtonOff
            checked: !row.on
            onClicked: {
                checked = Qt.binding(() => !row.on);
                row.switchedOff();
            }
        }
    }

    Column {
        id: group

        objectName: "group"
        anchors.centerIn: parent
        width: 760
        spacing: 20

        SwitchRow {
            objectName: "sound"
            icon: "MCButtonSoundUp"
            label: Client.texts.popUpSettingsSound
            on: !frame.sounds.disabled
            onSwitchedOn: frame.popUp.soundOn()
            onSwitchedOff: frame.popUp.soundOff()
        }

        SwitchRow {
            objectName: "music"
            icon: "MCButtonMusicUp"
            label: Client.texts.popUpSettingsMusic
            on: !frame.sounds.disabledMusic
            onSwitchedOn: frame.popUp.musicOn()
            onSwitchedOff: frame.popUp.musicOff()
        }

        Item {
            width: group.width
            height: 88

            ResizableMC {
                anchors.fill: parent
                mc: "MCRowTeal"
            }

            Art {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                name: "MCLanguageBadge"
            }

            Label {
                x: 100
                width: 220
                height: parent.height
                text: Client.texts.popUpSettingsLanguage
                font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: Theme.button })
                horizontalAlignment: Text.AlignLeft
            }

            LanguageBtnSkin {
                objectName: "buttonLanguage"
                x: 330
                anchors.verticalCenter: parent.verticalCenter
                text: Client.locals.selectedName.length > 0 ? Client.locals.selectedName : Client.texts.popUpSettingsLanguage
                onClicked: frame.popUp.onClickLanguages()
            }
        }
    }
}
