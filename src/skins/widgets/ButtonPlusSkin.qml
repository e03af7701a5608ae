import QtQuick
import Tesselo.Skins

// The stepper's plus button, a picture in every state; disabled, it looks pressed.
StateArtButton {
    upArt: "MCButtonPlusUp"
    overArt: "MCButtonPlusOver"
    downArt: "MCButtonPlusDown"
    disabledArt: "MCButtonPlusDown"
    ownDownPiece: true
    ownDownShift: Qt.point(0, 0)
    disabledOpacity: 1
    hasLabel: false
}
