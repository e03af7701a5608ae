import Tesselo.Skins

PictureButton {
    art: "MCLotteryBtn"
    labelArea: Qt.rect(12, 183, 276, 50)
    labelSize: Theme.card
}
