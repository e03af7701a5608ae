import QtQuick
import Tesselo.Skins

// A player's picture in the rows: a gold frame with the VIP mark below it for a VIP, a
// blue frame otherwise; green for a friend to invite.
Item {
    id: avatar

    property QtObject user: null
    property real u: 1
    property bool friend: false
    // In units.
    property real size: 48

    readonly property bool vip: user !== null && user.vip === true

    width: Math.round(size * u)
    height: width

    FramedAvatar {
        anchors.fill: parent
        frame: avatar.friend ? "MCAvatarBgGreen" : avatar.vip ? "MCAvatarBgGold" : "MCAvatarBgBlue"
        circle: Qt.rect(7.75, 7.75, 67, 67)
        address: avatar.user ? avatar.user.photo : ""
    }

    Art {
        objectName: "vipMark"
        visible: avatar.vip
        name: "MCVIP"
        width: Math.round(26 * avatar.u)
        height: Math.round(12 * avatar.u)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -Math.round(3 * avatar.u)
    }
}
