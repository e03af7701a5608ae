import QtQuick
import Tesselo.Skins

StretchButton {
    upArt: "MCButtonGreenBigUp"
    overArt: "MCButtonGreenBigOver"
    disabledArt: "MCButtonGreenBigDisabled"
    shade: "#14490F"
    fontSize: Theme.card
}
