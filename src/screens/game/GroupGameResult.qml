import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The end of a match: the message box's brass-rimmed panel under the berry ribbon with
// the title, the opponent's card on the left and the player's on the right, rays
// behind the winner, and below them the share and OK buttons; under the panel the strip
// of offers, once it has one. It is laid out in the pop-up's own units, u pixels each,
// and reports its size in those units. Every tap and key goes to the pop-up.
Item {
    id: result

    required property var popUp

    readonly property real u: popUp.scale
    readonly property real panelWidth: 489
    readonly property real panelHeight: 311
    readonly property real ribbonHeight: 46
    readonly property real stripGap: 10
    readonly property real stripHeight: 64
    readonly property real stripSpace: popUp.banner.visible ? stripGap + stripHeight : 0
    readonly property bool won: popUp.status === "win"
    readonly property bool lost: popUp.status === "lost"

    function px(units) {
        return Math.round(units * u);
    }

    objectName: "GroupGameResult"
    width: px(panelWidth)
    height: px(ribbonHeight / 2 + panelHeight + stripSpace)
    focus: true
    visible: popUp.visible

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            result.popUp.key(13);
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            result.popUp.key(27);
            event.accepted = true;
        }
    }

    Binding {
        target: result.popUp
        property: "width"
        value: result.panelWidth
    }
    Binding {
        target: result.popUp
        property: "height"
        value: result.ribbonHeight / 2 + result.panelHeight + result.stripSpace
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

        objectName: "panel"
        y: result.px(result.ribbonHeight / 2)
        width: result.width
        height: result.px(result.panelHeight)

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpBg"
        }

        ResultCard {
            objectName: "groupOpponent"
            u: result.u
            x: result.px(40)
            y: result.px(40)
            width: result.px(180)
            height: result.px(196)
            player: result.popUp.userInfo0
            vip: result.popUp.vip0
            money: result.popUp.money0
            points: result.popUp.points0
            elo: result.popUp.elo0
            winner: result.lost
            onAvatarClicked: result.popUp.onClickAvatar0()
        }

        ResultCard {
            objectName: "groupSelf"
            u: result.u
            x: panel.width - width - result.px(40)
            y: result.px(40)
            width: result.px(180)
            height: result.px(196)
            player: result.popUp.userInfo1
            vip: result.popUp.vip1
            money: result.popUp.money1
            points: result.popUp.points1
            elo: result.popUp.elo1
            winner: result.won
            onAvatarClicked: result.popUp.onClickAvatar1()
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - height - result.px(22)
            height: result.px(44)
            spacing: result.px(16)

            ButtonOrangeSkin {
                objectName: "buttonPost"
                visible: result.popUp.canPost
                width: result.px(150)
                height: parent.height
                fontSize: result.px(20)
                text: Client.texts.buttonPostWall
                onClicked: result.popUp.onClickPost()
            }
            ButtonGreenSkin {
                objectName: "buttonOk"
                width: result.px(150)
                height: parent.height
                fontSize: result.px(20)
                text: Client.texts.buttonOk
                onClicked: result.popUp.onClickOk()
            }
        }
    }

    GroupBanner {
        strip: result.popUp.banner
        u: result.u
        x: result.px(16)
        y: panel.y + panel.height + result.px(result.stripGap)
        width: result.width - 2 * x
        height: result.px(result.stripHeight)
        onTapped: result.popUp.onClickBanner()
    }

    Item {
        id: ribbon

        width: Math.min(result.width - result.px(64), Math.max(result.px(220), heading.implicitWidth + result.px(96)))
        height: result.px(result.ribbonHeight)
        x: (result.width - width) / 2

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpRibbon"
        }
        Label {
            id: heading

            objectName: "labelTitle"
            x: result.px(36)
            width: ribbon.width - result.px(72)
            height: ribbon.height * 0.8
            text: result.popUp.labelTitle
            shade: "#560C1E"
            minimumScale: 0.45
            font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: result.px(25) })
        }
    }

    ButtonClosePopUpSkin {
        objectName: "buttonClose"
        x: result.width - width * 0.7
        y: panel.y - height * 0.3
        onClicked: result.popUp.onClickClose()
    }
}
