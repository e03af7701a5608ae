import QtQuick
import Tesselo.Skins

// The leaderboards' avatar. Its source may be any value; only an http(s) address shows
// a picture. ready turns true with the first picture shown and stays true from then
// on, whatever the source becomes.
FramedAvatar {
    id: avatar

    property var source
    property QtObject userInfo: null
    property string userUID
    property bool cache: true
    readonly property bool ready: latch.ready

    frame: "MCAvatarBgGreen"
    circle: Qt.rect(7.75, 7.75, 67, 67)
    address: source

    QtObject {
        id: latch

        property bool ready: false
    }

    Connections {
        target: avatar.image

        function onReadyChanged() {
            if (avatar.image.ready)
                latch.ready = true;
        }
    }
}
