pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The frame of every duel pop-up: the brass-rimmed panel under the berry ribbon with
// the title, the other player's framed picture with the name below it on the left, the
// text in a dark well on the right with room for a pop-up's own controls under it,
// the buttons centred along the foot and the round close button at the corner. It is
// laid out in the pop-up's own units, u pixels each, and reports its size in those
// units. Taps and keys go to the pop-up.
Item {
    id: frame

    required property var popUp
    property bool closeEnabled: true
    // Units.
    readonly property real panelWidth: 500
    property real panelHeight: 270
    readonly property real ribbonHeight: 46
    readonly property real inset: 24
    readonly property real avatarSize: 104
    readonly property real columnWidth: 128
    readonly property real bodyTop: 40
    property real wellHeight: 112
    readonly property real buttonHeight: 54
    readonly property real u: popUp.scale
    // The controls under the well, and the buttons along the foot.
    default property alias extra: extraArea.data
    property alias buttons: buttonRow.data
    readonly property alias extraArea: extraArea

    signal closeClicked

    function px(units) {
        return Math.round(units * u);
    }

    width: px(panelWidth)
    height: px(ribbonHeight / 2 + panelHeight)
    focus: true

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            frame.popUp.key(13);
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            frame.popUp.key(27);
            event.accepted = true;
        }
    }

    Binding {
        target: frame.popUp
        property: "width"
        value: frame.panelWidth
    }
    Binding {
        target: frame.popUp
        property: "height"
        value: frame.ribbonHeight / 2 + frame.panelHeight
    }

    // Pop-ups grow into place.
    transformOrigin: Item.Center
    NumberAnimation on scale {
        from: 0.9
        to: 1
        duration: Theme.popUpTime
        easing.type: Easing.OutBack
    }

    // A press that misses every control does nothing.
    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel

        objectName: "imageBg"
        y: frame.px(frame.ribbonHeight / 2)
        width: frame.width
        height: frame.px(frame.panelHeight)

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpBg"
        }

        GAvatar {
            objectName: "avatar"
            x: frame.px(frame.inset + (frame.columnWidth - frame.avatarSize) / 2)
            y: frame.px(frame.bodyTop)
            width: frame.px(frame.avatarSize)
            height: width
            source: frame.popUp.userInfo ? frame.popUp.userInfo.photo : ""
            onClicked: frame.popUp.onClickAvatar()
        }
        Text {
            objectName: "labelName"
            x: frame.px(frame.inset)
            y: frame.px(frame.bodyTop + frame.avatarSize + 6)
            width: frame.px(frame.columnWidth)
            // Down to the buttons: a long name takes a second line, smaller if need be,
            // before it is cut.
            height: buttonRow.y - y - frame.px(6)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.max(8, Math.floor(font.pixelSize * 0.75))
            elide: Text.ElideRight
            text: frame.popUp.userInfo ? frame.popUp.userInfo.name : ""
            color: Theme.textOnDark
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: frame.px(Theme.caption)
            })
        }

        Rectangle {
            id: well

            objectName: "well"
            x: frame.px(frame.inset * 1.5 + frame.columnWidth)
            y: frame.px(frame.bodyTop)
            width: panel.width - x - frame.px(frame.inset)
            height: frame.px(frame.wellHeight)
            radius: frame.px(Theme.radiusButton)
            color: Theme.night
            border.color: Qt.rgba(1, 1, 1, 0.12)
            border.width: Math.max(1, frame.px(1))

            Text {
                objectName: "labelText"
                anchors.fill: parent
                anchors.margins: frame.px(12)
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: frame.px(11)
                elide: Text.ElideRight
                text: frame.popUp.text
                color: Theme.textOnDark
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Bold,
                    pixelSize: frame.px(19)
                })
            }
        }

        Item {
            id: extraArea

            x: well.x
            y: well.y + well.height + frame.px(8)
            width: well.width
            height: buttonRow.y - y - frame.px(8)
        }

        Row {
            id: buttonRow

            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - frame.px(frame.inset + frame.buttonHeight)
            height: frame.px(frame.buttonHeight)
            spacing: frame.px(14)
        }
    }

    Item {
        id: ribbon

        width: frame.px(260)
        height: frame.px(frame.ribbonHeight)
        x: (frame.width - width) / 2

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpRibbon"
        }
        Label {
            objectName: "labelTitle"
            // The ribbon's face: between its tails, above its fold.
            x: frame.px(32)
            width: ribbon.width - 2 * x
            height: ribbon.height * 0.8
            text: frame.popUp.title
            shade: "#560C1E"
            minimumScale: 0.45
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: frame.px(24)
            })
        }
    }

    ButtonClosePopUpSkin {
        objectName: "buttonClose"
        x: frame.width - width * 0.7
        y: panel.y - height * 0.3
        enabled: frame.closeEnabled
        onClicked: frame.closeClicked()
    }
}
