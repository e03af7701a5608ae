import QtQuick
import Tesselo.Skins

// The small cards of the lobby menu (180 x 140): the picture on top, the host's text
// on the plain dark band that the art leaves along its bottom edge.
PictureButton {
    labelArea: Qt.rect(12, 89, 156, 34)
    labelSize: Theme.body
}
