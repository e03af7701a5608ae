import Tesselo.Skins

PictureButton {
    art: "MCCloseBtn"
    showsText: false
}
