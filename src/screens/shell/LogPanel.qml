import QtQuick
import Tesselo.Skins

// The debug panel: the client's breadcrumb log, hidden until the log service shows it.
// It shows the text it is given and keeps the newest line in sight; its close button
// reports a tap.
Rectangle {
    id: panel

    property alias text: label.text

    signal closeClicked

    color: "#071E2E"
    opacity: 0.92
    radius: 16
    border.color: "#1F8CA0"
    border.width: 2

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.margins: 16
        anchors.rightMargin: 16 + close.width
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

    ButtonClosePopUpSkin {
        id: close

        objectName: "buttonClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        onClicked: panel.closeClicked()
    }
}
