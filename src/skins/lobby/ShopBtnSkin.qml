import Tesselo.Skins

PictureButton {
    art: "MCShopBtn"
    labelArea: Qt.rect(62, 4, 112, 46)
    labelShade: "#14490F"
}
