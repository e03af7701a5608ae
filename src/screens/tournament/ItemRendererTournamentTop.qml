import QtQuick
import Tesselo.Skins

// A place of the tournament's top list: the medal of the first three places or the
// place number, the player's framed picture with the VIP mark, the name and chips, and
// the prize on the right. A prize without a player yet shows the place and the prize
// alone; an empty slot takes no room at all.
Rectangle {
    id: row

    // The slot: its kind and, for a leaderboard row, the row itself.
    property var slot
    property var prize
    property int place: 1
    property real u: 1
    readonly property var entry: slot && slot.kind === 2 ? slot.row : null
    readonly property var player: entry ? entry.userInfo : null
    readonly property var medals: ["#FFC533", "#C9D6DE", "#D9894A"]

    signal avatarClicked

    visible: slot !== null && slot !== undefined && slot.kind !== 0
    radius: Math.round(10 * u)
    color: Qt.rgba(1, 1, 1, 0.06)

    Rectangle {
        id: medal

        x: Math.round(6 * row.u)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(30 * row.u)
        height: width
        radius: width / 2
        color: row.place <= 3 ? row.medals[row.place - 1] : "transparent"
        border.color: row.place <= 3 ? Theme.goldOutline : Theme.mist
        border.width: Math.max(1, Math.round(2 * row.u))

        Label {
            anchors.fill: parent
            text: String(row.place)
            color: row.place <= 3 ? Theme.textOnGold : Theme.textOnDark
            outlined: false
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: Math.round(18 * row.u)
            })
        }
    }

    GAvatar {
        id: avatar

        objectName: "imageAvatar"
        visible: row.player !== null
        x: medal.x + medal.width + Math.round(8 * row.u)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(36 * row.u)
        height: width
        source: row.player ? row.player.photo : ""
        onClicked: row.avatarClicked()

        Art {
            visible: row.entry !== null && row.entry.vip === true
            name: "MCVIP"
            width: Math.round(22 * row.u)
            height: width
            x: parent.width - width * 0.7
            y: parent.height - height * 0.8
        }
    }

    Column {
        x: avatar.x + avatar.width + Math.round(8 * row.u)
        anchors.verticalCenter: parent.verticalCenter
        width: prizeLabel.x - x - Math.round(6 * row.u)

        Text {
            objectName: "labelName"
            width: parent.width
            elide: Text.ElideRight
            text: row.player ? row.player.name : "—"
            color: Theme.textOnDark
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: Math.round(17 * row.u)
            })
        }
        Text {
            objectName: "labelMoney"
            visible: row.entry !== null
            width: parent.width
            elide: Text.ElideRight
            text: row.entry ? String(row.entry.money) : ""
            color: Theme.mist
            font: Qt.font({
                family: Theme.familyCond,
                pixelSize: Math.round(14 * row.u)
            })
        }
    }

    Text {
        id: prizeLabel

        objectName: "labelPrize"
        x: row.width - width - Math.round(10 * row.u)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(96 * row.u)
        horizontalAlignment: Text.AlignRight
        text: row.prize ? String(row.prize.moneyPlusJackpot) : ""
        color: Theme.amount
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: Math.round(18 * row.u)
        })
    }
}
