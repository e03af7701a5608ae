import Tesselo.Skins

PictureButton {
    art: "MCShopBuyChipsBtn"
    labelArea: Qt.rect(10, 6, 132, 46)
    labelShade: "#14490F"
}
