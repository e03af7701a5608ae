import QtQuick
import Tesselo.Skins

// The own player's button of the lobby bar, social look: as the plain one, in the
// social network's blue, with the network's badge as an inner button at the right. The
// inner button has no action of its own and lies in the look, beneath this button,
// which takes every tap first: a tap on the inner button is a tap on this button.
PictureButton {
    id: control

    property var userInfo: Client.lobby.userInfo
    property string photo: userInfo ? userInfo.photo : ""
    property string name: userInfo ? userInfo.name : ""
    property bool vip: userInfo ? userInfo.vip : false

    art: "MCUserInfoFBBtn"
    labelArea: Qt.rect(72, 32, 124, 24)
    labelFont: Theme.fontCondBold
    labelSize: Theme.caption
    labelColor: Theme.mist
    labelShade: "#0D2E66"
    labelAlignment: Text.AlignLeft

    UserInfoName {
        width: 124
        text: control.name
        shade: "#0D2E66"
        compact: control.text.length > 0
    }

    PictureButton {
        objectName: "innerButton"
        x: 200
        y: 18
        art: "MCFacebookIcon"
        showsText: false
        // It fades with the whole button, not a second time.
        disabledAlpha: 1
    }

    GAvatarBlue {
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
