import Tesselo.Skins

FramedAvatar {
    property string source

    frame: "MCUserInfoAvatarBg"
    circle: Qt.rect(17.25, 17.25, 124, 124)
    address: source
}
