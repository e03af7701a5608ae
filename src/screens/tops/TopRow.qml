import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// What the player looks of the leaderboard rows share: the place (a medal for the first
// three), the player's picture and name, the score, the VIP badge and the look's own
// mark. The own row stands out on teal. A member names its mark and whether it shows
// the online dot; a tap reports itself.
Item {
    id: row

    property QtObject entry: null
    property bool own: false
    // The look's mark beside the score, and whether the player's online dot shows.
    property string mark
    // A picture on the mark, for a mark that is a frame.
    property string markIcon
    property bool showsOnline: false
    readonly property QtObject user: entry ? entry.userInfo : null
    readonly property string place: TopsText.placeText(entry ? entry.place : 0)

    signal tapped

    implicitHeight: 76

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.tapped()
    }

    RowFrame {
        anchors.fill: parent
        padding: 0
        teal: row.own
    }

    Art {
        objectName: "medal"
        readonly property int rank: row.place.length > 0 ? Number(row.place) : 0

        visible: rank >= 1 && rank <= 3
        name: visible ? "MCMedal" + rank : ""
        x: 14
        y: (row.height - 6 - height) / 2
        width: 40
        height: 47
    }
    Label {
        objectName: "labelPlace"
        visible: !(row.place.length > 0 && Number(row.place) <= 3)
        x: 6
        width: 56
        height: row.height - 6
        text: row.place
        color: row.own ? Theme.textOnDark : Theme.textOnIvory
        outlined: row.own
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: Theme.body
        })
    }

    GAvatarGreen {
        objectName: "image"
        x: 66
        y: (row.height - 6 - height) / 2
        width: 58
        height: 58
        userInfo: row.user
        source: row.user ? row.user.photo : ""
    }
    Art {
        objectName: "online"
        visible: row.showsOnline && row.user !== null && row.user.online
        name: "MCOnline"
        x: 110
        y: 50
    }
    Art {
        objectName: "vip"
        visible: row.entry !== null && row.entry.vip
        name: "MCVIP"
        x: 52
        y: 2
        width: 30
        height: 30 * natural.height / Math.max(1, natural.width)
    }

    Label {
        objectName: "labelName"
        x: 136
        width: row.width - x - 190
        height: row.height - 6
        horizontalAlignment: Text.AlignLeft
        text: row.user ? row.user.name : ""
        color: row.own ? Theme.textOnDark : Theme.textOnIvory
        outlined: row.own
        // A long name elides before it turns too small to read.
        minimumScale: 0.8
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.body
        })
    }

    Art {
        objectName: "mark"
        visible: row.mark.length > 0
        name: row.mark
        x: row.width - 180
        y: (row.height - 6 - height) / 2
        width: 36
        height: 36

        Art {
            visible: row.markIcon.length > 0
            name: row.markIcon
            anchors.centerIn: parent
            width: 28
            height: 28
        }
    }
    Label {
        objectName: "labelMoney"
        x: row.width - 140
        width: 126
        height: row.height - 6
        horizontalAlignment: Text.AlignRight
        text: row.entry ? TopsText.moneyText(row.entry.money) : ""
        color: Theme.amount
        shade: Theme.goldOutline
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: Theme.body
        })
    }
}
