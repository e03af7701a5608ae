import QtQuick
import Tesselo.Skins

// A row of the languages list: a globe badge with the language's code, its name below.
// It draws no background, so hovering, pressing or choosing it shows nothing; it shows
// the entry it was given last and nothing of an earlier one.
Item {
    id: row

    // A language of the list: id ("en_US"), name and the address of its texts.
    property var entry: null

    implicitWidth: 160
    implicitHeight: column.implicitHeight

    Column {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "MCLanguageBadge"

            Label {
                objectName: "code"
                x: 14
                y: 14
                width: 35
                height: 35
                text: row.entry && row.entry.id ? String(row.entry.id).split("_")[0].toUpperCase() : ""
                font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: Theme.body })
                shade: "#0D2E66"
            }
        }

        Label {
            objectName: "name"
            width: row.width
            height: 28
            text: row.entry ? row.entry.name : ""
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: Theme.body })
        }
    }
}
