import QtQuick
import Tesselo.Skins

StateArtButton {
    upArt: "MCGreenBtn"
    overArt: "MCGreenBtnOver"
    shade: "#14490F"
    minimumWidth: 21
    minimumHeight: 21
}
