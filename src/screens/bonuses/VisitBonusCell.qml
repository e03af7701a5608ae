pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins

// One day of the daily-bonus ladder: its background, the day's number in a badge,
// the chips of the day with the chip icon, and the lottery plays in the well at the
// foot beside a small tile. The last day also shows the large VIP picture. The four
// cells differ only in their art.
Item {
    id: cell

    // {chips, lottery, day}
    property var item: ({})
    property string back
    property bool reached: false
    property bool last: false
    readonly property real lift: reached ? -4 : 0

    width: Arts.naturalSize(back).width
    height: Arts.naturalSize(back).height

    Art {
        anchors.fill: parent
        name: cell.back
    }

    Rectangle {
        objectName: "badgeDay"
        x: 8
        y: 8
        width: 32
        height: 32
        radius: 16
        color: cell.reached ? Theme.berry : Theme.navy
        border.color: cell.reached ? "#7A1426" : Theme.night
        border.width: 2
        Label {
            anchors.fill: parent
            text: cell.item.day !== undefined ? String(cell.item.day) : ""
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: 17
            })
        }
    }

    Art {
        visible: cell.last
        x: cell.width - width - 4
        y: 2
        width: 60
        height: 60
        name: "MCVipBigger"
    }

    Art {
        x: cell.last ? 20 : (cell.width - width) / 2
        y: cell.last ? 50 : 36
        width: cell.last ? 34 : 30
        height: width
        name: "MCChipIcon"
    }

    Label {
        objectName: "labelChips"
        x: cell.last ? 58 : 6
        y: cell.last ? 48 : 66
        width: cell.last ? cell.width - 64 : cell.width - 12
        height: cell.last ? 38 : 22
        horizontalAlignment: cell.last ? Text.AlignLeft : Text.AlignHCenter
        text: cell.item.chips !== undefined ? Number(cell.item.chips).toLocaleString(Qt.locale("en_US"), "f", 0) : ""
        color: cell.reached ? "#FFFFFF" : Theme.amount
        shade: cell.reached ? Theme.textOnGold : Theme.night
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: cell.last ? 26 : 20
        })
    }

    // The lottery plays beside a small tile.
    Item {
        x: 10
        y: cell.height - 62
        width: cell.width - 22
        height: 44

        Rectangle {
            id: tile

            x: (parent.width - width - lotteryLabel.implicitWidth - 6) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 30
            radius: 4
            color: Theme.ivory
            border.color: Theme.ink
            border.width: 1.5
            Rectangle {
                x: 2
                width: parent.width - 4
                y: parent.height / 2 - 0.75
                height: 1.5
                color: Theme.ink
            }
            Repeater {
                model: 2
                Rectangle {
                    required property int index
                    x: (tile.width - width) / 2
                    y: index === 0 ? 5 : tile.height - 9
                    width: 4
                    height: 4
                    radius: 2
                    color: Theme.ink
                }
            }
        }
        Label {
            id: lotteryLabel

            objectName: "labelLottery"
            anchors.left: tile.right
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: implicitWidth
            height: parent.height
            text: cell.item.lottery !== undefined ? "×" + Number(cell.item.lottery).toLocaleString(Qt.locale("en_US"), "f", 0) : ""
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: 19
            })
        }
    }
}
