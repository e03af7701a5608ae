import QtQuick
import Tesselo.Skins

// The social login button: a blue face with the friends icon and the label, the same in
// every state but disabled, where the button fades to 0.5 and its label to 0.8 of that.
SkinButton {
    id: control

    readonly property bool off: baseState === "disabled"

    minimumWidth: 21
    minimumHeight: 21
    leftPadding: 18
    rightPadding: 20
    topPadding: 4
    bottomPadding: 10
    opacity: off ? 0.5 : 1
    background: face
    contentItem: line

    Item {
        id: face

        implicitWidth: 132
        implicitHeight: 58

        FaceRect {
            topColor: "#6FBBFF"
            middleColor: Theme.blue
            bottomColor: "#1F69CF"
            lipColor: "#154894"
            outlineColor: "#0D2E66"
        }
    }

    Item {
        id: line

        implicitWidth: icon.implicitWidth + row.spacing + title.implicitWidth
        implicitHeight: Math.max(icon.implicitHeight, title.implicitHeight)

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Art {
                id: icon

                name: "MCFacebookIcon"
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: title

                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, line.width - icon.width - row.spacing)
                text: control.text
                shade: "#0D2E66"
                opacity: control.off ? 0.8 : 1
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Theme.button
                })
            }
        }
    }
}
