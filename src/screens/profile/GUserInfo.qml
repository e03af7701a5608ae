pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The profile on the full-size layer: the framed picture with the online dot, the
// name, chips, VIP and ELO beside it with the duel and invite buttons, the game
// statistics on the right, and the achievements and gifts strips below. Hidden until
// the server has answered; every tap goes to the profile.
ScreenFrame {
    id: frame

    property QtObject popUp: null
    readonly property QtObject user: popUp ? popUp.userInfo : null
    // Pixels per unit of the strips' cells.
    readonly property real k: 0.5

    component Line: Label {
        width: parent ? parent.width : 0
        height: 38
        horizontalAlignment: Text.AlignLeft
        font: Qt.font({
            family: Theme.family,
            weight: Font.Bold,
            pixelSize: Theme.body
        })
    }

    component Heading: Label {
        height: 28
        horizontalAlignment: Text.AlignLeft
        color: Theme.goldLight
        shade: Theme.goldOutline
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: Theme.caption + 3
        })
    }

    objectName: "GUserInfo"
    visible: popUp ? popUp.visible : false
    title: Client.texts.popUpUserInfoTitle
    onCloseClicked: popUp.onClickClose()

    Item {
        id: top

        width: parent.width
        height: 232

        GUserInfoAvatar {
            id: avatar

            objectName: "image"
            x: 8
            y: 4
            width: 170
            height: 170
            source: frame.user ? frame.user.photo : ""
            onClicked: frame.popUp.onClickAvatar()

            OnlineBadge {
                objectName: "online"
                x: parent.width - width - 14
                y: parent.height - height - 14
                visible: frame.user ? frame.user.online : false
            }
        }

        Label {
            objectName: "name"
            x: 0
            y: avatar.y + avatar.height + 4
            width: avatar.width + 16
            height: 54
            // A long name takes a second line before it shrinks.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            text: frame.user ? frame.user.name : ""
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: Theme.body + 3
            })
        }

        Column {
            id: wealth

            x: 216
            y: 8
            width: 380
            spacing: 12

            Row {
                spacing: 10
                height: 48

                Art {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "MCChipIcon"
                    width: 40
                    height: 40
                }
                Label {
                    objectName: "chips"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 300
                    height: 48
                    horizontalAlignment: Text.AlignLeft
                    text: frame.popUp ? frame.popUp.chipsText : ""
                    color: Theme.amount
                    font: Qt.font({
                        family: Theme.family,
                        weight: Font.Black,
                        pixelSize: Theme.card
                    })
                }
            }

            Row {
                spacing: 18
                height: 44

                Art {
                    objectName: "vip"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: frame.popUp ? frame.popUp._vip : false
                    name: "MCIconVIP"
                    width: 44
                    height: 44
                }
                Label {
                    objectName: "elo"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 240
                    height: 40
                    horizontalAlignment: Text.AlignLeft
                    text: Client.texts.labelTopELO + " " + (frame.popUp ? frame.popUp._ELO : 0)
                    font: Qt.font({
                        family: Theme.family,
                        weight: Font.Black,
                        pixelSize: Theme.button
                    })
                }
            }

            Row {
                spacing: 16

                UserInfoDuelBtnSkin {
                    objectName: "buttonDuel"
                    visible: frame.popUp ? !frame.popUp.own : false
                    text: Client.texts.popUpUserInfoButtonDuel
                    onClicked: frame.popUp.onClickDuel()
                }
                ButtonGreenSkin {
                    objectName: "buttonInviteFriends"
                    width: 200
                    height: 58
                    text: Client.texts.buttonInviteFriend
                    onClicked: frame.popUp.onClickInviteFriends()
                }
            }
        }

        Column {
            objectName: "statistics"
            x: 640
            y: 4
            width: parent.width - x
            spacing: 2

            Line {
                objectName: "labelWon"
                text: frame.popUp ? frame.popUp.labelWon : ""
            }
            Line {
                objectName: "labelWins"
                text: frame.popUp ? frame.popUp.labelWins : ""
            }
            Line {
                objectName: "labelWinsInRow"
                text: frame.popUp ? frame.popUp.labelWinsInRow : ""
            }
            Line {
                objectName: "labelRegisteredSince"
                text: frame.popUp ? frame.popUp.labelRegisteredSince : ""
                color: Theme.mist
            }
            Line {
                objectName: "labelLastPlayTime"
                text: frame.popUp ? frame.popUp.labelLastPlayTime : ""
                color: Theme.mist
            }
        }
    }

    Heading {
        objectName: "labelAchievements"
        y: top.height + 4
        width: parent.width
        text: frame.popUp ? frame.popUp.labelAchievements : ""
    }

    Item {
        id: listAchievementsLayout

        objectName: "listAchievementsLayout"
        y: top.height + 36
        width: parent.width
        height: 230 * frame.k

        ProfileStrip {
            objectName: "listAchievements"
            anchors.fill: parent
            spacing: 8
            k: frame.k
            kind: "achievements"
            profile: frame.popUp
            model: frame.popUp ? frame.popUp._acAchievements : null
            onChosen: index => frame.popUp.selectAchievement(index)
        }
    }

    Heading {
        objectName: "labelGifts"
        y: listAchievementsLayout.y + listAchievementsLayout.height + 8
        width: parent.width
        text: frame.popUp ? frame.popUp.labelGifts : ""
    }

    Item {
        id: listGiftsLayout

        objectName: "listGiftsLayout"
        y: listAchievementsLayout.y + listAchievementsLayout.height + 40
        width: parent.width
        height: 230 * frame.k

        ProfileStrip {
            objectName: "listGifts"
            anchors.fill: parent
            spacing: 8
            k: frame.k
            kind: "gifts"
            profile: frame.popUp
            model: frame.popUp ? frame.popUp._acGifts : null
            onChosen: index => frame.popUp.selectGift(index)
        }
    }
}
