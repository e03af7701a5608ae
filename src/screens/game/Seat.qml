import QtQuick
import Tesselo.Skins

// One player's seat beside the board: the framed picture, the VIP tag, the name and
// the playing strength on a brass-rimmed card; compact, only the picture and the name,
// for the felt's edge. Green marks the player to move. It shows what it is given and
// reports a tap on the picture.
Item {
    id: seat

    property var player: null
    property bool toMove: false
    property bool compact: false

    signal avatarClicked

    width: compact ? 104 : 140
    height: compact ? 120 : 184

    Rectangle {
        visible: !seat.compact
        anchors.fill: parent
        radius: Theme.radiusToast
        border.width: 3
        border.color: seat.toMove ? Theme.green : Theme.gold
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.teal
            }
            GradientStop {
                position: 1
                color: Theme.navy
            }
        }
    }

    FramedAvatar {
        objectName: "avatar"
        x: (seat.width - width) / 2
        y: seat.compact ? 0 : 10
        width: seat.compact ? 80 : 104
        height: width
        frame: seat.toMove ? "MCAvatarBgGreen" : seat.player && seat.player.vip ? "MCAvatarBgGold" : "MCAvatarBgBlue"
        circle: Qt.rect(7.75, 7.75, 67, 67)
        address: seat.player ? seat.player.photo : ""
        onClicked: seat.avatarClicked()
    }

    Rectangle {
        objectName: "vip"
        visible: !!seat.player && seat.player.vip
        x: (seat.width - width) / 2
        y: seat.compact ? 66 : 100
        width: 52
        height: 22
        radius: Theme.radiusTag
        color: Theme.gold
        border.color: Theme.goldOutline
        border.width: 2

        Label {
            anchors.fill: parent
            text: Client.texts.labelVIP
            color: Theme.textOnGold
            outlined: false
            font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: Theme.badge })
        }
    }

    Label {
        objectName: "labelName"
        x: seat.compact ? 0 : 8
        y: seat.compact ? 92 : 124
        width: seat.width - 2 * x
        height: seat.compact ? 24 : 28
        text: seat.player ? seat.player.name : ""
        font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: 22 })
    }

    Label {
        objectName: "labelELO"
        x: 8
        y: 152
        width: seat.width - 16
        height: 22
        visible: !seat.compact && !!seat.player && seat.player.ELO > 0
        text: seat.player ? Client.texts.labelTopELO + " " + BarText.amount(seat.player.ELO) : ""
        color: Theme.mist
        font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: Theme.caption })
    }
}
