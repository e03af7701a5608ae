import Tesselo.Skins

PictureButton {
    art: "MCSettingsBtn"
    showsText: false
}
