import Tesselo.Skins

PictureButton {
    art: "MCUserInfoDuelBtn"
    labelArea: Qt.rect(58, 6, 134, 46)
    labelShade: "#7A2C02"
}
