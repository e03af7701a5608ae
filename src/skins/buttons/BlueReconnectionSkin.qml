import QtQuick
import Tesselo.Skins

// The reconnect button of the connection overlay: a blue face holding a line on the lost
// connection, the tapping finger and the host's label. Disabled it keeps its full
// opacity, turns slate and dims its two lines to 0.8.
SkinButton {
    id: control

    // The line above the finger.
    // qmllint disable type
    property string caption: Client.texts.labelConnectionLost
    // qmllint enable type
    readonly property string face: baseState === "over" ? "over" : baseState === "disabled" ? "disabled" : "up"
    readonly property real lineOpacity: face === "disabled" ? 0.8 : 1

    leftPadding: 24
    rightPadding: 24
    topPadding: 14
    bottomPadding: 20
    background: faces
    contentItem: lines

    Item {
        id: faces

        implicitWidth: 240
        implicitHeight: 160

        StatePiece {
            anchors.fill: parent
            shown: control.face === "up"
            sourceComponent: FaceRect {
                radius: Theme.radiusCard
                lipHeight: 9
                topColor: "#6FBBFF"
                middleColor: Theme.blue
                bottomColor: "#1F69CF"
                lipColor: "#154894"
                outlineColor: "#0D2E66"
            }
        }
        StatePiece {
            anchors.fill: parent
            shown: control.face === "over"
            sourceComponent: FaceRect {
                radius: Theme.radiusCard
                lipHeight: 9
                topColor: "#9ACFFF"
                middleColor: "#55A6F6"
                bottomColor: "#358BEA"
                lipColor: "#154894"
                outlineColor: "#0D2E66"
            }
        }
        StatePiece {
            anchors.fill: parent
            shown: control.face === "disabled"
            sourceComponent: FaceRect {
                radius: Theme.radiusCard
                lipHeight: 9
                gloss: false
                topColor: "#8CA3AB"
                middleColor: "#748D97"
                bottomColor: "#67808B"
                lipColor: "#465C68"
                outlineColor: "#2A3E4A"
            }
        }
    }

    Item {
        id: lines

        implicitWidth: Math.max(second.implicitWidth, finger.implicitWidth, title.implicitWidth)
        implicitHeight: column.implicitHeight

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width
            spacing: 2

            Label {
                id: second

                objectName: "caption"
                width: parent.width
                text: control.caption
                opacity: control.lineOpacity
                shade: "#0D2E66"
                font: Qt.font({
                    family: Theme.familyCond,
                    weight: Font.Bold,
                    pixelSize: Theme.body
                })
            }
            Art {
                id: finger

                name: "MCReconnectionFinger"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                id: title

                objectName: "label"
                width: parent.width
                text: control.text
                opacity: control.lineOpacity
                shade: "#0D2E66"
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Theme.button
                })
            }
        }
    }
}
