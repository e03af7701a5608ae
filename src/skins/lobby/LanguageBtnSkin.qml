import Tesselo.Skins

PictureButton {
    art: "MCLanguageBtn"
    labelArea: Qt.rect(54, 4, 156, 46)
    labelShade: "#062A3A"
}
