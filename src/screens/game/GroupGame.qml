import QtQuick
import Tesselo.Board
import Tesselo.Skins
import Tesselo.Screens

// The game screen: the top bar with the chips, the shop and VIP; the board's 730 x 538
// units scaled into the middle of the stage; the two seats on the left, the opponent
// above the player; the stake on the right; and at the top bar's right end the bar of
// the turn in progress, off the board, since the camera may fit the chain anywhere on
// the felt down to my panel. It is laid out 720 high, as wide as the screen allows between
// 960 and 1280, and scaled as a whole, centred. Where the margins beside the board are
// too narrow for the seats and the stake, the bare avatars and a small stake move onto
// the felt's edges.
Item {
    id: screen

    // The screen's rules and the match it shows; a gallery sheet gives samples instead.
    property QtObject rules: Game.screen
    readonly property QtObject match: rules.game
    readonly property size design: Qt.size(Math.max(960, Math.min(1280, width / Math.max(height, 1) * 720)), 720)
    readonly property real fit: Math.min(width / design.width, height / design.height)
    // The room beside the board for a seat card.
    readonly property real sideRoom: (design.width - 730 * boardScale) / 2
    readonly property bool narrow: sideRoom < 150
    // Board units to design pixels: the board fills the height under the top bar.
    readonly property real boardScale: (design.height - barHeight) / 538
    readonly property real barHeight: 50
    // The mini-games: the single game against the house, or the lottery alone.
    readonly property bool single: match.single
    readonly property bool lottery: match.lottery && !match.single
    readonly property bool twoPlayer: !match.single && !match.lottery
    readonly property QtObject board: rules.dominoEngine

    objectName: "GroupGame"
    width: parent ? parent.width : design.width
    height: parent ? parent.height : design.height

    Wall {
        anchors.fill: parent
    }

    // The bar's band reaches across the whole screen, however the rest is scaled.
    Rectangle {
        y: stage.y
        width: screen.width
        height: screen.barHeight * screen.fit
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
            height: Math.max(2, 3 * screen.fit)
            color: Theme.gold
        }
    }

    Item {
        id: stage

        x: (screen.width - width * scale) / 2
        y: (screen.height - height * scale) / 2
        width: screen.design.width
        height: screen.design.height
        scale: screen.fit
        transformOrigin: Item.TopLeft

        Item {
            id: topBar

            // Where the logo gives way, the buttons move left to leave the turn bar room.
            readonly property real buttonsX: screen.narrow ? 16 : width / 2 - 260
            readonly property real turnX: labelVIP.x + labelVIP.width * labelVIP.scale + 16

            objectName: "topBar"
            width: parent.width
            height: screen.barHeight

            Art {
                visible: !screen.narrow
                x: 24
                y: 6
                height: 38
                width: 150
                name: "MCLogo"
            }

            ChipsBtnSkin {
                id: labelChipsNumber

                objectName: "labelChipsNumber"
                x: topBar.buttonsX
                y: 3
                scale: 0.8
                transformOrigin: Item.TopLeft
                money: screen.rules.labelChipsNumber
                onClicked: screen.rules.onClickShop()
            }

            ShopBtnSkin {
                objectName: "labelShop"
                x: topBar.buttonsX + 254
                y: 3
                scale: 0.72
                transformOrigin: Item.TopLeft
                text: Client.texts.buttonShop
                onClicked: screen.rules.onClickShop()
            }

            VIPBtnSkin {
                id: labelVIP

                objectName: "labelVIP"
                x: topBar.buttonsX + 400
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
            frameRate: screen.rules.frameRate
            focus: screen.visible
            // A hand panel slid out of view lies beside the board.
            clip: true
        }

        Seat {
            objectName: "seatOpponent"
            visible: screen.twoPlayer
            compact: screen.narrow
            x: compact ? dominoEngine.x + 26 * screen.boardScale : (dominoEngine.x - width) / 2
            y: compact ? screen.barHeight + 96 * screen.boardScale : screen.barHeight + 24
            player: screen.match.userInfoOpponent
            toMove: screen.rules.groupTimer1.visible
            onAvatarClicked: screen.rules.onClickOpponent()
        }

        Label {
            visible: !screen.narrow && screen.twoPlayer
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
            visible: !screen.lottery
            compact: screen.narrow
            x: compact ? dominoEngine.x + 26 * screen.boardScale : (dominoEngine.x - width) / 2
            y: compact ? screen.barHeight + 276 * screen.boardScale : screen.design.height - height - 20
            player: screen.match.userInfo
            toMove: screen.rules.groupTimer0.visible
            onAvatarClicked: screen.rules.onClickSelf()
        }

        Item {
            id: stake

            objectName: "groupStake"
            x: screen.narrow ? dominoEngine.x + dominoEngine.width - 26 * screen.boardScale - width * scale : dominoEngine.x + dominoEngine.width + (screen.design.width - dominoEngine.x - dominoEngine.width - width) / 2
            y: screen.narrow ? screen.barHeight + 96 * screen.boardScale : 296
            width: 140
            height: 180
            scale: screen.narrow ? 0.6 : 1
            transformOrigin: Item.TopLeft
            visible: screen.twoPlayer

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

        SingleGameProgress {
            visible: screen.single
            progress: screen.rules.groupSingleGameProgress ?? null
            // Beside the board where there is room, else small on the felt's left edge in
            // the seat of the opponent, whom the single game does not have.
            scale: screen.narrow ? 0.6 : 1
            transformOrigin: Item.TopLeft
            x: screen.narrow ? dominoEngine.x + 26 * screen.boardScale : dominoEngine.x + dominoEngine.width + (screen.design.width - dominoEngine.x - dominoEngine.width - width) / 2
            y: screen.narrow ? screen.barHeight + 20 * screen.boardScale : screen.barHeight + (screen.design.height - screen.barHeight - height) / 2
        }

        // The board's panels, in board units over the board.
        Item {
            objectName: "boardPanels"
            x: dominoEngine.x
            y: dominoEngine.y
            width: 730
            height: 538
            scale: screen.boardScale
            transformOrigin: Item.TopLeft

            SinglePanelView {
                panel: screen.board ? screen.board.singlePanel ?? null : null
            }
            LotteryPanelView {
                panel: screen.board ? screen.board.lotteryPanel ?? null : null
            }
        }

        TurnBar {
            objectName: "groupTimer0"
            x: topBar.turnX
            y: (screen.barHeight - height) / 2
            width: Math.min(implicitWidth, topBar.width - topBar.turnX - 16)
            visible: screen.rules.groupTimer0.visible
            timer: screen.rules.groupTimer0
            label: Client.texts.labelTurn
        }

        TurnBar {
            objectName: "groupTimer1"
            x: topBar.turnX
            y: (screen.barHeight - height) / 2
            width: Math.min(implicitWidth, topBar.width - topBar.turnX - 16)
            visible: screen.rules.groupTimer1.visible
            timer: screen.rules.groupTimer1
            label: screen.match.userInfoOpponent ? screen.match.userInfoOpponent.name : ""
            fill: Theme.gold
        }

        // The note layer: at most one gift note, under the bar at the right.
        Item {
            id: notes

            readonly property QtObject note: screen.rules.groupPopUpsSmall

            objectName: "groupPopUpsSmall"
            x: stage.width - 400 - 16
            y: screen.barHeight + 12
            width: 400
            height: 104

            GroupGiftReceivedSmall {
                note: notes.note && notes.note.tappable ? notes.note : null
            }
            GroupGiftPurchasedSmall {
                note: notes.note && !notes.note.tappable ? notes.note : null
            }
        }
    }
}
