import Tesselo.Skins

// The text sits right of the people badge, on two lines when it must.
PictureButton {
    art: "MCFacebookBtn"
    labelArea: Qt.rect(130, 12, 150, 108)
    labelShade: "#0D2E66"
    labelLines: 2
}
