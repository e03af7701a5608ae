import Tesselo.Skins

PictureButton {
    art: "MCGiftsBtn"
    showsText: false
}
