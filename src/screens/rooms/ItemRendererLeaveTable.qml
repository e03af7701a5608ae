import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The player's own table, waiting: the player's picture and mark and the label that
// gives it up, over orange button art that brightens under the pointer.
TableRow {
    id: row

    ResizableMC {
        anchors.fill: parent
        mc: "MCButtonOrangeUp"
        visible: !row.hovered
    }
    ResizableMC {
        anchors.fill: parent
        mc: "MCButtonOrangeOver"
        visible: row.hovered
    }

    RoomsAvatar {
        u: row.u
        x: row.px(7)
        y: row.px(4)
        user: row.entry
    }

    Label {
        objectName: "labelName"
        x: row.px(60)
        y: row.px(6)
        width: row.width - x - row.px(10)
        height: row.px(22)
        horizontalAlignment: Text.AlignLeft
        text: row.entry ? row.entry.name : ""
        shade: "#7A2C02"
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: row.px(row.nameSize)
        })
    }
    Label {
        objectName: "label"
        x: row.px(60)
        y: row.px(28)
        width: row.width - x - row.px(10)
        height: row.px(22)
        horizontalAlignment: Text.AlignLeft
        text: Client.texts.itemCancelTable
        shade: "#7A2C02"
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: row.px(row.buttonTextSize)
        })
    }
}
