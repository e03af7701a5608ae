import QtQuick
import Tesselo.Skins

// One benefit of VIP status: a green check and its text.
Row {
    id: line

    property string text

    spacing: 16

    Art {
        name: "MCCheckGreen"
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 34
    }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        width: 470
        horizontalAlignment: Text.AlignLeft
        text: line.text
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.body + 1
        })
    }
}
