import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// Another player's table: the owner's picture (in gold for a VIP, with the mark), the
// name, the table and the join button's art.
TableRow {
    id: row

    RowFrame {
        anchors.fill: parent
        padding: 0
    }

    RoomsAvatar {
        u: row.u
        x: row.px(7)
        y: row.px(5)
        user: row.entry
    }

    Text {
        objectName: "labelName"
        x: row.px(60)
        y: row.px(8)
        width: row.px(86)
        height: row.px(40)
        text: row.entry ? row.entry.name : ""
        color: Theme.ink
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: row.px(11)
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: row.px(row.nameSize)
        })
    }

    Art {
        name: "MCItemTable"
        x: row.px(150)
        y: row.px(6)
        width: row.px(52)
        height: row.px(30)
    }

    Item {
        x: row.px(200)
        y: row.px(10)
        width: row.px(60)
        height: row.px(36)

        ResizableMC {
            anchors.fill: parent
            mc: "MCButtonGreenUp"
            visible: !row.hovered
        }
        ResizableMC {
            anchors.fill: parent
            mc: "MCButtonGreenOver"
            visible: row.hovered
        }
        Label {
            objectName: "label"
            anchors.fill: parent
            anchors.bottomMargin: row.px(4)
            anchors.leftMargin: row.px(4)
            anchors.rightMargin: row.px(4)
            text: Client.texts.buttonJoinTable
            shade: "#14490F"
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: row.px(row.buttonTextSize)
            })
        }
    }
}
