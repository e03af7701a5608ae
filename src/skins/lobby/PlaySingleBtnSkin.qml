import Tesselo.Skins

// The band of the tall cards (300 x 250) takes the larger type.
PictureButton {
    art: "MCPlaySingleBtn"
    labelArea: Qt.rect(12, 183, 276, 50)
    labelSize: Theme.card
}
