import QtQuick
import Tesselo.Skins

StateArtButton {
    upArt: "MCButtonScrollLeftUp"
    overArt: "MCButtonScrollLeftOver"
    ownDownPiece: true
    disabledArt: "MCButtonScrollLeftDisabled"
    hasLabel: false
}
