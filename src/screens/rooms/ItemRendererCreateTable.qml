import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The way to a table of one's own: the table with a die on it and, after it, orange
// button art with the label, bright under the pointer and while the row is chosen.
TableRow {
    id: row

    readonly property bool lit: hovered || selected

    RowFrame {
        anchors.fill: parent
        padding: 0
    }

    Art {
        name: "MCItemTable"
        x: row.px(8)
        y: row.px(8)
        width: row.px(66)
        height: row.px(38)

        Art {
            name: "MCItemTableCube"
            width: Math.round(18 * row.u)
            height: width
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Math.round(3 * row.u)
        }
    }

    Item {
        x: row.px(84)
        y: row.px(9)
        width: row.width - x - row.px(10)
        height: row.px(38)

        ResizableMC {
            anchors.fill: parent
            mc: "MCButtonOrangeUp"
            visible: !row.lit
        }
        ResizableMC {
            anchors.fill: parent
            mc: "MCButtonOrangeOver"
            visible: row.lit
        }
        Label {
            objectName: "label"
            anchors.fill: parent
            anchors.bottomMargin: row.px(4)
            anchors.leftMargin: row.px(6)
            anchors.rightMargin: row.px(6)
            text: Client.texts.buttonCreateTable
            shade: "#7A2C02"
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: row.px(row.buttonTextSize)
            })
        }
    }
}
