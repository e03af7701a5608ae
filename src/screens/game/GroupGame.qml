import QtQuick
import Tesselo.Board
import Tesselo.Skins
import Tesselo.Screens

// The game screen: the top bar with the chips, the shop and VIP; the board's 730 x 538
// units scaled into the middle of the stage; the two seats on the left, the opponent
// above the player; the stake on the right; and over the felt's lower edge the bar of
// the turn in progress. It is laid out at 1280 x 720 and scaled as a whole, centred.
Item {
    id: screen

    // The screen's rules and the match it shows; a gallery sheet gives samples instead.
    property QtObject rules: Game.screen
    readonly property QtObject match: rules.game
    readonly property size design: Qt.size(1280, 720)
    readonly property real fit: Math.min(width / design.width, height / design.height)
    // Board units to design pixels: the board fills the height under the top bar.
    readonly property real boardScale: (design.height - barHeight) / 538
    readonly property real barHeight: 50

    objectName: "GroupGame"
    width: parent ? parent.width : design.width
    height: parent ? parent.height : design.height

    Wall {
        anchors.fill: parent
    }

    Item {
        id: stage

        x: (screen.width - width * scale) / 2
        y: (screen.height - height * scale) / 2
        width: screen.design.width
        height: screen.design.height
        scale: screen.fit
        transformOrigin: Item.TopLeft

        Rectangle {
            width: parent.width
            height: screen.barHeight
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.teal
                }
                GradientStop {
                    position: 1
                    color: Theme.navy
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 3
                color: Theme.gold
            }
        }

        Item {
            objectName: "topBar"
            width: parent.width
            height: screen.barHeight

            Art {
                x: 24
                y: 6
                height: 38
                width: 150
                name: "MCLogo"
            }

            ChipsBtnSkin {
                id: labelChipsNumber

                objectName: "labelChipsNumber"
                x: 380
                y: 3
                scale: 0.8
                transformOrigin: Item.TopLeft
                money: screen.rules.labelChipsNumber
                onClicked: screen.rules.onClickShop()
            }

            ShopBtnSkin {
                objectName: "labelShop"
                x: 634
                y: 3
                scale: 0.72
                transformOrigin: Item.TopLeft
                text: Client.texts.buttonShop
                onClicked: screen.rules.onClickShop()
            }

            VIPBtnSkin {
                objectName: "labelVIP"
                x: 780
                y: 3
                scale: 0.72
                transformOrigin: Item.TopLeft
                onClicked: screen.rules.onClickVIP()
            }
        }

        BoardItem {
            id: dominoEngine

            objectName: "dominoEngine"
            x: (parent.width - width) / 2
            y: screen.barHeight
            width: 730 * screen.boardScale
            height: 538 * screen.boardScale
            stage: screen.rules.dominoEngine
            focus: screen.visible
        }

        Seat {
            objectName: "seatOpponent"
            x: (dominoEngine.x - width) / 2
            y: screen.barHeight + 24
            player: screen.match.userInfoOpponent
            toMove: screen.rules.groupTimer1.visible
            onAvatarClicked: screen.rules.onClickOpponent()
        }

        Label {
            x: (dominoEngine.x - width) / 2
            y: 356
            width: 80
            height: 44
            text: "VS"
            color: Theme.goldLight
            shade: Theme.goldOutline
            font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: Theme.title })
        }

        Seat {
            objectName: "seatSelf"
            x: (dominoEngine.x - width) / 2
            y: screen.design.height - height - 20
            player: screen.match.userInfo
            toMove: screen.rules.groupTimer0.visible
            onAvatarClicked: screen.rules.onClickSelf()
        }

        Item {
            id: stake

            objectName: "groupStake"
            x: dominoEngine.x + dominoEngine.width + (screen.design.width - dominoEngine.x - dominoEngine.width - width) / 2
            y: 296
            width: 140
            height: 180
            visible: !screen.match.single && !screen.match.lottery

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusToast
                border.width: 3
                border.color: Theme.gold
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Theme.teal
                    }
                    GradientStop {
                        position: 1
                        color: Theme.navy
                    }
                }
            }
            Label {
                x: 8
                y: 10
                width: parent.width - 16
                height: 30
                text: Client.texts.labelBet
                color: Theme.mist
                font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: 22 })
            }
            Art {
                x: (parent.width - width) / 2
                y: 46
                width: 72
                height: 72
                name: "MCChipIcon"
            }
            Label {
                objectName: "labelBet"
                x: 8
                y: 126
                width: parent.width - 16
                height: 44
                text: BarText.amount(screen.match.bet)
                color: Theme.amount
                font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: Theme.card })
            }
        }

        // Over the felt's lower left, as the board lays it out.
        TurnBar {
            objectName: "groupTimer0"
            x: dominoEngine.x + 22 * screen.boardScale
            y: screen.barHeight + 373 * screen.boardScale
            visible: screen.rules.groupTimer0.visible
            timer: screen.rules.groupTimer0
            label: Client.texts.labelTurn
        }

        TurnBar {
            objectName: "groupTimer1"
            x: dominoEngine.x + 22 * screen.boardScale
            y: screen.barHeight + 373 * screen.boardScale
            visible: screen.rules.groupTimer1.visible
            timer: screen.rules.groupTimer1
            label: screen.match.userInfoOpponent ? screen.match.userInfoOpponent.name : ""
            fill: Theme.gold
        }
    }
}
