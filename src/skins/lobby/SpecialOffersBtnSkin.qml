import Tesselo.Skins

PictureButton {
    art: "MCFreeChipsBtn"
    labelArea: Qt.rect(68, 4, 108, 46)
    labelShade: "#7A2C02"
}
