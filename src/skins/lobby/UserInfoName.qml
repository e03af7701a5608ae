import QtQuick
import Tesselo.Skins

// The name on the own player's buttons: beside the picture, over the host's text when
// there is one, else in the middle of the button.
Label {
    property bool compact: false

    x: 72
    y: compact ? 6 : 0
    width: 156
    height: compact ? 28 : 60
    font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: Theme.body })
    horizontalAlignment: Text.AlignLeft
}
