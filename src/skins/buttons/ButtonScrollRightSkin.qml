import QtQuick
import Tesselo.Skins

StateArtButton {
    upArt: "MCButtonScrollRightUp"
    overArt: "MCButtonScrollRightOver"
    ownDownPiece: true
    disabledArt: "MCButtonScrollRightDisabled"
    hasLabel: false
}
