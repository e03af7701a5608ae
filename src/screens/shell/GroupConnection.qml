import QtQuick
import Tesselo.Skins

// The overlay over everything while the client is not logged in: the screen below
// dims, and the reconnect button says whether an attempt is under way or the link is
// lost. A tap anywhere on it is a tap on the button; while taps are not taken it still
// keeps them from the screen below. k enlarges it from the 1280 x 720 layout.
Item {
    id: overlay

    property bool waiting: true
    property bool taking: true
    property real k: 1

    signal tapped

    objectName: "GroupConnection"

    MouseArea {
        objectName: "myCanvas"
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
        onClicked: {
            if (overlay.taking)
                overlay.tapped();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.night
        opacity: 0.6
    }

    BlueReconnectionSkin {
        objectName: "button"
        anchors.centerIn: parent
        width: Math.max(implicitWidth, 300)
        scale: overlay.k
        enabled: overlay.taking
        text: Client.texts.buttonReconnection
        caption: overlay.waiting ? Client.texts.labelReconnection : Client.texts.labelConnectionLost
        onClicked: overlay.tapped()
    }
}
