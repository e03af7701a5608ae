import Tesselo.Skins

FramedAvatar {
    property string source

    frame: "MCAvatarBg"
    circle: Qt.rect(7.75, 7.75, 67, 67)
    address: source
}
