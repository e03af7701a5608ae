import QtQuick
import Tesselo.Board
import Tesselo.Gallery
import Tesselo.Skins

// The board at one moment of a match, fitted into a screen of the device's size as the
// game screen fits it, on a plain ground so that the felt's edges show.
Rectangle {
    id: sheet

    property alias moment: script.moment

    width: 1280
    height: 720
    color: Theme.night

    BoardItem {
        anchors.fill: parent
        stage: BoardStageScript {
            id: script
        }
    }
}
