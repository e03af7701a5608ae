import QtQuick
import Tesselo.Skins

// A player's picture inside a round frame: the frame art at the back, the picture as a
// disc in the frame's circle. The host gives the address and listens for taps; an
// address that is not http(s), or that fails, leaves the frame alone. The widget scales
// with the size its host gives it.
Item {
    id: avatar

    property string frame
    // The picture's circle in the frame art's own pixels.
    property rect circle
    property var address
    readonly property alias image: picture

    signal clicked

    implicitWidth: back.implicitWidth
    implicitHeight: back.implicitHeight

    Art {
        id: back

        anchors.fill: parent
        name: avatar.frame
    }

    RoundPicture {
        id: picture

        readonly property real unit: back.implicitWidth > 0 ? avatar.width / back.implicitWidth : 0

        x: avatar.circle.x * unit
        y: avatar.circle.y * unit
        width: avatar.circle.width * unit
        height: avatar.circle.height * unit
        source: avatar.address
        pixelScale: Theme.pixelScale
    }

    // A handler, not a mouse area: the picture never keeps a tap from what holds it.
    TapHandler {
        onTapped: avatar.clicked()
    }
}
