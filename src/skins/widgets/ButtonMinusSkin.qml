import QtQuick
import Tesselo.Skins

// The stepper's minus button, a picture in every state; disabled, it looks pressed.
StateArtButton {
    upArt: "MCButtonMinusUp"
    overArt: "MCButtonMinusOver"
    downArt: "MCButtonMinusDown"
    disabledArt: "MCButtonMinusDown"
    ownDownPiece: true
    ownDownShift: Qt.point(0, 0)
    disabledOpacity: 1
    hasLabel: false
}
