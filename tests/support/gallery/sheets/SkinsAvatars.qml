import QtQuick
import Tesselo.Skins
import "parts"

// The four avatar widgets with each kind of source: the two guest pictures, none, an
// address that fails, and a local file, which is never loaded; then at the sizes hosts
// give them. Under the green one, its ready flag.
Rectangle {
    id: sheet

    // Where the development file host keeps the pictures; the gallery serves them.
    readonly property string pictures: "http://127.0.0.1:8180/domino/assets/pictures/"
    readonly property var sources: ({
            "guest 1": pictures + "guest_1.png",
            "guest 2": pictures + "guest_2.png",
            "no picture": "",
            "failing address": pictures + "missing.png",
            "local file, refused": "file:///etc/hosts"
        })
    readonly property var kinds: Object.keys(sources)

    width: 1280
    height: 1080
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.teal
        }
        GradientStop {
            position: 1
            color: Theme.navy
        }
    }

    component WithReady: Column {
        id: green

        property alias source: avatar.source
        property alias avatarWidth: avatar.width
        property alias avatarHeight: avatar.height

        spacing: 2

        GAvatarGreen {
            id: avatar
        }
        Text {
            text: "ready: " + avatar.ready
            color: Theme.mist
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Normal,
                pixelSize: Theme.badge
            })
        }
    }

    Column {
        x: 32
        y: 28
        spacing: 26

        StateCard {
            name: "GAvatar (MCAvatarBg)"
            states: sheet.kinds
            skin: GAvatar {}
            prepare: function (item, kind) {
                item.source = sheet.sources[kind];
            }
        }
        StateCard {
            name: "GAvatarBlue (MCAvatarBgBlue)"
            states: sheet.kinds
            skin: GAvatarBlue {}
            prepare: function (item, kind) {
                item.source = sheet.sources[kind];
            }
        }
        StateCard {
            name: "GAvatarGreen (MCAvatarBgGreen)"
            states: sheet.kinds
            skin: WithReady {}
            prepare: function (item, kind) {
                item.source = sheet.sources[kind];
            }
        }
        StateCard {
            name: "GUserInfoAvatar (MCUserInfoAvatarBg)"
            states: sheet.kinds
            skin: GUserInfoAvatar {}
            prepare: function (item, kind) {
                item.source = sheet.sources[kind];
            }
        }
        Column {
            spacing: 6

            Text {
                text: "At the sizes hosts give them"
                color: Theme.goldLight
                font: Qt.font({
                    family: Theme.familyCond,
                    weight: Font.Bold,
                    pixelSize: Theme.caption
                })
            }
            Row {
                spacing: 18

                GAvatar {
                    width: 48
                    height: 48
                    source: sheet.sources["guest 1"]
                }
                GAvatar {
                    width: 64
                    height: 64
                    source: sheet.sources["guest 2"]
                }
                GAvatarBlue {
                    width: 64
                    height: 64
                    source: sheet.sources["guest 1"]
                }
                WithReady {
                    avatarWidth: 120
                    avatarHeight: 120
                    source: sheet.sources["guest 2"]
                }
                GUserInfoAvatar {
                    width: 120
                    height: 120
                    source: sheet.sources["guest 1"]
                }
            }
        }
    }
}
