import QtQuick
import Tesselo.Skins

// The player's own standing on an orange strip: the framed picture with the VIP mark,
// the name, and the place and chips in this tournament.
Item {
    id: strip

    property var player
    property real u: 1

    signal avatarClicked

    height: Math.round(64 * u)

    ResizableMC {
        objectName: "bg"
        anchors.fill: parent
        mc: "MCButtonOrangeUp"
    }
    GAvatar {
        id: avatar

        objectName: "imageAvatar"
        x: Math.round(8 * strip.u)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(46 * strip.u)
        height: width
        source: strip.player ? strip.player.photo : ""
        onClicked: strip.avatarClicked()

        Art {
            visible: strip.player !== null && strip.player.vip === true
            name: "MCVIP"
            width: Math.round(22 * strip.u)
            height: width
            x: parent.width - width * 0.7
            y: parent.height - height * 0.8
        }
    }
    Column {
        x: avatar.x + avatar.width + Math.round(8 * strip.u)
        anchors.verticalCenter: parent.verticalCenter
        width: strip.width - x - Math.round(8 * strip.u)

        Label {
            objectName: "labelName"
            width: parent.width
            height: Math.round(22 * strip.u)
            horizontalAlignment: Text.AlignLeft
            text: strip.player ? strip.player.name : ""
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: Math.round(17 * strip.u)
            })
        }
        Label {
            objectName: "labelPlace"
            width: parent.width
            height: Math.round(20 * strip.u)
            horizontalAlignment: Text.AlignLeft
            color: Theme.amount
            text: strip.player && strip.player.tournamentPlace > 0
                ? "#" + strip.player.tournamentPlace + "  " + strip.player.tournamentMoney
                : String(strip.player ? strip.player.tournamentMoney : 0)
            font: Qt.font({
                family: Theme.familyCond,
                pixelSize: Math.round(15 * strip.u)
            })
        }
    }
}
