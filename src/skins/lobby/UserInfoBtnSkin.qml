import QtQuick
import Tesselo.Skins

// The own player's button of the lobby bar, plain look: picture with the VIP badge at
// the left, the name beside it and the host's text below the name. It shows the own
// record unless the host gives it another.
PictureButton {
    id: control

    property var userInfo: Client.lobby.userInfo
    property string photo: userInfo ? userInfo.photo : ""
    property string name: userInfo ? userInfo.name : ""
    property bool vip: userInfo ? userInfo.vip : false

    art: "MCUserInfoBtn"
    labelArea: Qt.rect(72, 32, 156, 24)
    labelFont: Theme.fontCondBold
    labelSize: Theme.caption
    labelColor: Theme.mist
    labelAlignment: Text.AlignLeft

    UserInfoName {
        text: control.name
        compact: control.text.length > 0
    }

    GAvatar {
        z: 2
        width: 64
        height: 64
        source: control.photo
    }

    Art {
        z: 2
        x: 10
        y: 46
        name: "MCVIP"
        visible: control.vip
    }
}
