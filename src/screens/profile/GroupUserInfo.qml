pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The profile as a modal pop-up: the picture with its VIP and online badges, the
// name, chips, ELO and the duel button beside it, and the achievements and gifts
// strips below, each paged by its arrows. It is laid out in the pop-up's own units, u
// pixels each, and reports its size in those units. Every tap and key goes to the
// profile.
Item {
    id: about

    required property var popUp

    readonly property QtObject user: popUp.userInfo
    // Pixels per unit.
    readonly property real u: popUp.scale
    // Units.
    readonly property real panelWidth: 500
    readonly property real panelHeight: 420
    readonly property real ribbonHeight: 40
    readonly property real inset: 24

    function px(units) {
        return Math.round(units * u);
    }

    component Heading: Label {
        height: about.px(20)
        horizontalAlignment: Text.AlignLeft
        color: Theme.goldLight
        shade: Theme.goldOutline
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: about.px(15)
        })
    }

    objectName: "GroupUserInfo"
    width: px(panelWidth)
    height: px(ribbonHeight / 2 + panelHeight)
    focus: true

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape) {
            about.popUp.key(27);
            event.accepted = true;
        }
    }

    Binding {
        target: about.popUp
        property: "width"
        value: about.panelWidth
    }
    Binding {
        target: about.popUp
        property: "height"
        value: about.ribbonHeight / 2 + about.panelHeight
    }

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel

        y: about.px(about.ribbonHeight / 2)
        width: about.width
        height: about.px(about.panelHeight)

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpBg"
        }

        GAvatar {
            id: image

            objectName: "image"
            x: about.px(about.inset)
            y: about.px(34)
            width: about.px(96)
            height: width
            source: about.user ? about.user.photo : ""
            onClicked: about.popUp.onClickAvatar()

            Art {
                objectName: "vip"
                visible: about.popUp._vip
                x: -about.px(6)
                y: -about.px(6)
                width: about.px(34)
                height: width
                name: "MCIconVIP"
            }
            OnlineBadge {
                objectName: "online"
                visible: about.user ? about.user.online : false
                x: parent.width - width - about.px(4)
                y: parent.height - height - about.px(4)
                width: about.px(20)
            }
        }

        Column {
            x: image.x + image.width + about.px(18)
            y: about.px(34)
            width: panel.width - x - about.px(about.inset)
            spacing: about.px(4)

            Label {
                objectName: "name"
                width: parent.width
                height: about.px(30)
                horizontalAlignment: Text.AlignLeft
                text: about.user ? about.user.name : ""
                font: Qt.font({
                    family: Theme.familyCond,
                    weight: Font.Bold,
                    pixelSize: about.px(22)
                })
            }
            Row {
                spacing: about.px(6)
                height: about.px(26)

                Art {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "MCChipIcon"
                    width: about.px(20)
                    height: width
                }
                Label {
                    objectName: "chips"
                    anchors.verticalCenter: parent.verticalCenter
                    width: about.px(150)
                    height: about.px(26)
                    horizontalAlignment: Text.AlignLeft
                    text: about.popUp.chipsText
                    color: Theme.amount
                    font: Qt.font({
                        family: Theme.family,
                        weight: Font.Black,
                        pixelSize: about.px(19)
                    })
                }
                Label {
                    objectName: "elo"
                    anchors.verticalCenter: parent.verticalCenter
                    width: about.px(110)
                    height: about.px(26)
                    horizontalAlignment: Text.AlignLeft
                    text: Client.texts.labelTopELO + " " + about.popUp._ELO
                    font: Qt.font({
                        family: Theme.family,
                        weight: Font.Black,
                        pixelSize: about.px(17)
                    })
                }
            }
            ButtonOrangeSkin {
                objectName: "buttonDuel"
                visible: !about.popUp.own
                width: about.px(150)
                height: about.px(40)
                fontSize: about.px(18)
                lip: about.px(4)
                text: Client.texts.popUpUserInfoButtonDuel
                onClicked: about.popUp.onClickDuel()
            }
        }

        Heading {
            objectName: "labelAchievements"
            x: about.px(about.inset)
            y: about.px(150)
            width: panel.width - 2 * x
            text: about.popUp.labelAchievements
        }
        PagedStrip {
            objectName: "listAchievementsLayout"
            x: about.px(about.inset)
            y: about.px(174)
            width: panel.width - 2 * x
            u: about.u
            kind: "achievements"
            leftName: "buttonLeftAchievements"
            rightName: "buttonRightAchievements"
            profile: about.popUp
            model: about.popUp._acAchievements
            onChosen: index => about.popUp.selectAchievement(index)
        }

        Heading {
            objectName: "labelGifts"
            x: about.px(about.inset)
            y: about.px(262)
            width: panel.width - 2 * x
            text: about.popUp.labelGifts
        }
        PagedStrip {
            objectName: "listGiftsLayout"
            x: about.px(about.inset)
            y: about.px(286)
            width: panel.width - 2 * x
            u: about.u
            kind: "gifts"
            leftName: "buttonLeft"
            rightName: "buttonRight"
            profile: about.popUp
            model: about.popUp._acGifts
            onChosen: index => about.popUp.selectGift(index)
        }

        Item {
            id: ribbon

            width: Math.min(panel.width - about.px(40), Math.max(about.px(220), heading.implicitWidth + about.px(90)))
            height: about.px(about.ribbonHeight)
            x: (panel.width - width) / 2
            y: -height / 2

            ResizableMC {
                anchors.fill: parent
                mc: "MCPopUpRibbon"
            }
            Label {
                id: heading

                objectName: "title"
                x: about.px(32)
                width: ribbon.width - about.px(64)
                height: ribbon.height - about.px(6)
                text: Client.texts.popUpUserInfoTitle
                shade: "#560C1E"
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: about.px(22)
                })
            }
        }

        ButtonClosePopUpSkin {
            objectName: "buttonClose"
            x: panel.width - width * 0.75
            y: -height * 0.25
            width: about.px(44)
            height: width
            onClicked: about.popUp.onClickClose()
        }
    }
}
