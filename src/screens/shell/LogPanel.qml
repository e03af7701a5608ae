import QtQuick
import Tesselo.Skins

// The debug panel: the client's breadcrumb log, hidden until the log service shows it.
// The application sets its text; the panel keeps the newest line in sight.
Rectangle {
    id: panel

    property alias text: label.text

    color: "#071E2E"
    opacity: 0.92
    radius: 16
    border.color: "#1F8CA0"
    border.width: 2

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.margins: 16
        clip: true
        contentHeight: label.implicitHeight
        contentWidth: width

        Text {
            id: label

            objectName: "logText"
            width: scroller.width
            color: "#A9D6DC"
            font.family: "monospace"
            font.pixelSize: 17
            wrapMode: Text.WrapAnywhere
            onTextChanged: scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
        }
    }
}
