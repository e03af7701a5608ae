import QtQuick
import Tesselo.Skins

// A row of the invite list: the friend's picture, the name and the box that ticks the
// friend. The row draws no highlight of its own and a tap on the picture does nothing;
// the box writes the tick into the friend's record, which every holder shares.
Item {
    id: row

    // A player record: name, photo and selected.
    property QtObject entry: null

    implicitWidth: 520
    implicitHeight: 96

    ResizableMC {
        anchors.fill: parent
        mc: "MCRowTeal"
    }

    GAvatar {
        id: imageAvatar

        objectName: "imageAvatar"
        x: 12
        width: 72
        height: 72
        anchors.verticalCenter: parent.verticalCenter
        source: row.entry ? row.entry.photo : ""
    }

    // A friend without a picture shows the first letter of the name in the frame.
    Label {
        objectName: "initial"
        readonly property string name: row.entry ? row.entry.name : ""
        visible: row.entry !== null && row.entry.photo.length === 0 && name.length > 0
        anchors.centerIn: imageAvatar
        width: 48
        height: 48
        text: name.length > 0 ? String.fromCodePoint(name.codePointAt(0)).toUpperCase() : ""
        font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: 34 })
    }

    Label {
        id: labelName

        objectName: "labelName"
        x: imageAvatar.x + imageAvatar.width + 16
        width: checkBox.x - x - 16
        height: parent.height
        text: row.entry ? row.entry.name : ""
        font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: Theme.button })
        horizontalAlignment: Text.AlignLeft
        // A long name takes a second line before it shrinks.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    CheckBoxSkin {
        id: checkBox

        objectName: "checkBox"
        x: row.width - width - 20
        anchors.verticalCenter: parent.verticalCenter
        checked: row.entry ? row.entry.selected : false
        // The record's tick leads; the box shows it again after each tap.
        onClicked: {
            if (row.entry)
                row.entry.selected = checked;
            checked = Qt.binding(() => row.entry ? row.entry.selected : false);
        }
    }
}
