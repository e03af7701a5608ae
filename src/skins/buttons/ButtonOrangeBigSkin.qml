import QtQuick
import Tesselo.Skins

StretchButton {
    upArt: "MCButtonOrangeBigUp"
    overArt: "MCButtonOrangeBigOver"
    disabledArt: "MCButtonOrangeBigDisabled"
    shade: "#7A2C02"
    lip: 9
    fontSize: Theme.card
}
