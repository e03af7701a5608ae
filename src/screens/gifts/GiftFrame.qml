pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The frame of both gift pop-ups: the message box's panel under the berry ribbon with
// the title, the other player's framed picture with the name below it on the left, the
// gift in a gold frame with its name in the middle, the text in a dark well on the
// right, the buttons along the foot and the round close button at the corner. It is
// laid out in the pop-up's own units, u pixels each, and reports its size in those
// units. Every tap and key goes to the pop-up.
Item {
    id: frame

    required property var popUp
    // The pop-up's own buttons, laid after the post button.
    default property alias buttons: buttonRow.data
    readonly property real u: popUp.scale
    readonly property real panelWidth: 600
    readonly property real panelHeight: 330
    readonly property real ribbonHeight: 46
    readonly property real bodyTop: 46
    readonly property real bodyHeight: 180

    function px(units) {
        return Math.round(units * u);
    }

    width: px(panelWidth)
    height: px(ribbonHeight / 2 + panelHeight)
    focus: true
    visible: popUp.visible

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

    transformOrigin: Item.Center
    NumberAnimation on scale {
        from: 0.9
        to: 1
        duration: Theme.popUpTime
        easing.type: Easing.OutBack
    }

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel

        y: frame.px(frame.ribbonHeight / 2)
        width: frame.width
        height: frame.px(frame.panelHeight)

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpBg"
        }

        // The other player.
        Item {
            x: frame.px(28)
            y: frame.px(frame.bodyTop)
            width: frame.px(120)
            height: frame.px(frame.bodyHeight)

            GAvatar {
                objectName: "avatar"
                x: (parent.width - width) / 2
                y: frame.px(12)
                width: frame.px(110)
                height: frame.px(110)
                source: frame.popUp.userInfo ? frame.popUp.userInfo.photo : ""
                onClicked: frame.popUp.onClickAvatar()
            }
            Label {
                objectName: "labelName"
                y: frame.px(130)
                width: parent.width
                height: frame.px(40)
                text: frame.popUp.userInfo ? frame.popUp.userInfo.name : ""
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                minimumScale: 0.6
                font: Qt.font({
                    family: Theme.familyCond,
                    weight: Font.Bold,
                    pixelSize: frame.px(18)
                })
            }
        }

        // The gift, with rays behind it.
        Item {
            id: gift

            x: frame.px(160)
            y: frame.px(frame.bodyTop)
            width: frame.px(150)
            height: frame.px(frame.bodyHeight)

            Art {
                anchors.centerIn: giftPicture
                width: frame.px(170)
                height: frame.px(170)
                name: "MCRays"
                opacity: 0.7
            }
            Art {
                visible: !giftPicture.image.ready
                anchors.centerIn: giftPicture
                width: frame.px(84)
                height: frame.px(84)
                name: "MCIconGift"
            }
            FramedAvatar {
                id: giftPicture

                objectName: "imageGift"
                x: (parent.width - width) / 2
                y: frame.px(8)
                width: frame.px(120)
                height: frame.px(120)
                frame: "MCAvatarBgGold"
                circle: Qt.rect(7.75, 7.75, 67, 67)
                address: frame.popUp.picture
            }
            Label {
                objectName: "labelGift"
                y: frame.px(134)
                width: parent.width
                height: frame.px(40)
                text: frame.popUp.productDescription
                color: Theme.amount
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                minimumScale: 0.6
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: frame.px(19)
                })
            }
        }

        Item {
            id: well

            x: frame.px(322)
            y: frame.px(frame.bodyTop + 16)
            width: panel.width - x - frame.px(28)
            height: frame.px(frame.bodyHeight - 32)

            ResizableMC {
                anchors.fill: parent
                mc: "MCWell"
            }
            Label {
                objectName: "labelText"
                x: frame.px(14)
                width: well.width - 2 * x
                height: well.height - frame.px(16)
                anchors.verticalCenter: parent.verticalCenter
                text: frame.popUp.text
                wrapMode: Text.WordWrap
                maximumLineCount: 4
                minimumScale: 0.6
                font: Qt.font({
                    family: Theme.familyCond,
                    weight: Font.Bold,
                    pixelSize: frame.px(21)
                })
            }
        }

        Row {
            id: buttonRow

            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - frame.px(78)
            spacing: frame.px(20)

            ButtonGreenSkin {
                objectName: "buttonPost"
                width: frame.px(190)
                height: frame.px(50)
                fontSize: frame.px(21)
                text: Client.texts.buttonPostWall
                onClicked: frame.popUp.onClickPost()
            }
        }
    }

    Item {
        id: ribbon

        width: Math.min(frame.width - frame.px(64), Math.max(frame.px(220), heading.implicitWidth + frame.px(96)))
        height: frame.px(frame.ribbonHeight)
        x: (frame.width - width) / 2

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpRibbon"
        }
        Label {
            id: heading

            objectName: "labelTitle"
            x: frame.px(36)
            width: ribbon.width - frame.px(72)
            height: ribbon.height * 0.8
            text: frame.popUp.title
            shade: "#560C1E"
            minimumScale: 0.45
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: frame.px(25)
            })
        }
    }

    ButtonClosePopUpSkin {
        objectName: "buttonClose"
        x: frame.width - width * 0.7
        y: panel.y - height * 0.3
        onClicked: frame.popUp.onClickClose()
    }
}
