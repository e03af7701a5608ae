import Tesselo.Skins

// The text stands large on the felt below the fanned tiles, between the chip stacks.
PictureButton {
    art: "MCPlayBtn"
    labelArea: Qt.rect(150, 262, 284, 66)
    labelSize: Theme.hero
    labelShade: "#0A5236"
}
