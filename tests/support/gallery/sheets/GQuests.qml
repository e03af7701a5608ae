import QtQuick
import Tesselo.Gallery
import Tesselo.Screens

// The quest list with a quest in every status: not started, started, started against
// the clock, waiting for its prize, collected, and ended.
Item {
    width: 1280
    height: 720

    QuestsScript {
        id: script
    }

    GQuests {
        anchors.fill: parent
        popUp: script.popUp
    }
}
