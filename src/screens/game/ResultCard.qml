import QtQuick
import Tesselo.Skins

// One side of a finished match: the framed picture with the VIP tag, the name, the
// chips won or lost, the points and the playing strength on a seat card; the winner's
// card has rays behind it. It shows what it is given and reports a tap on the picture.
Item {
    id: card

    property real u: 1
    property var player: null
    property bool vip: false
    property real money: 0
    property int points: 0
    property int elo: 0
    property bool winner: false

    signal avatarClicked

    function px(units) {
        return Math.round(units * u);
    }

    Art {
        objectName: "rays"
        visible: card.winner
        anchors.centerIn: avatar
        width: card.px(190)
        height: width
        name: "MCRays"
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: card.px(44)
        radius: card.px(Theme.radiusToast)
        border.width: Math.max(1, card.px(3))
        border.color: card.winner ? Theme.gold : Theme.lagoon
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
        id: avatar

        objectName: "avatar"
        x: (card.width - width) / 2
        width: card.px(84)
        height: width
        frame: card.vip ? "MCAvatarBgGold" : "MCAvatarBgBlue"
        circle: Qt.rect(7.75, 7.75, 67, 67)
        address: card.player ? card.player.photo : ""
        onClicked: card.avatarClicked()
    }

    Rectangle {
        objectName: "vip"
        visible: card.vip
        x: (card.width - width) / 2
        y: avatar.height - height / 2
        width: card.px(44)
        height: card.px(18)
        radius: card.px(Theme.radiusTag)
        color: Theme.gold
        border.color: Theme.goldOutline
        border.width: Math.max(1, card.px(2))

        Label {
            anchors.fill: parent
            text: Client.texts.labelVIP
            color: Theme.textOnGold
            outlined: false
            font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: card.px(12) })
        }
    }

    Column {
        x: card.px(8)
        y: avatar.height + card.px(12)
        width: card.width - 2 * x
        spacing: card.px(2)

        Label {
            objectName: "labelName"
            width: parent.width
            height: card.px(22)
            text: card.player ? card.player.name : ""
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: card.px(18) })
        }
        Label {
            objectName: "labelMoney"
            width: parent.width
            height: card.px(26)
            text: (card.money > 0 ? "+" : "") + BarText.amount(card.money)
            color: card.money >= 0 ? Theme.amount : Theme.mist
            font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: card.px(22) })
        }
        Label {
            objectName: "labelPoints"
            width: parent.width
            height: card.px(18)
            text: Client.texts.labelPoints + " " + card.points
            color: Theme.mist
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: card.px(15) })
        }
        Label {
            objectName: "labelELO"
            width: parent.width
            height: card.px(18)
            visible: card.elo > 0
            text: Client.texts.labelTopELO + " " + BarText.amount(card.elo)
            color: Theme.mist
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: card.px(15) })
        }
    }
}
