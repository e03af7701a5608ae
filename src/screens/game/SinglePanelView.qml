pragma ComponentBehavior: Bound
import QtQuick
import Tesselo.Skins

// The single game's panel over the board, in board units and bound to the board's panel
// state: the goal and the three stake boxes, each with its bet and gain, on the stake
// face; the result in place of the goal on the result face, the stake boxes kept for the
// next game. A box shows the look the board names: dimmed, lit, both, or plain; the dot
// marks the selected stake. Taps and the pointer on a box go to the board, which decides.
BoardPanelFrame {
    id: view

    property QtObject panel: null
    readonly property bool shown: panel !== null && panel.shown
    readonly property real boxWidth: 116
    readonly property real boxGap: 14

    objectName: "singlePanel"
    visible: shown
    width: 3 * boxWidth + 2 * boxGap + 48
    height: 322
    y: panel ? panel.top : 0
    title: shown ? panel.title : ""
    playLabel: shown ? panel.playLabel : ""
    closeLabel: shown ? panel.closeLabel : ""
    onPlayClicked: panel.play()
    onCloseClicked: panel.close()

    Item {
        objectName: "intro"
        visible: view.shown && !view.panel.result
        x: 24
        y: 14
        width: view.width - 48
        height: 56

        Label {
            width: parent.width
            height: 28
            text: view.shown ? view.panel.heading : ""
            font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: 21 })
        }
        Label {
            y: 28
            width: parent.width
            height: 26
            text: view.shown ? view.panel.rules : ""
            color: Theme.mist
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: 19 })
        }
    }

    Item {
        objectName: view.shown && view.panel.won ? "winBox" : "loseBox"
        visible: view.shown && view.panel.result
        x: 24
        y: 16
        width: view.width - 48
        height: 54

        Label {
            width: parent.width / 2
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            text: view.shown ? view.panel.resultLabel : ""
            color: Theme.mist
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: 22 })
        }
        Row {
            x: parent.width - width
            height: parent.height
            spacing: 6

            Art {
                y: (parent.height - height) / 2
                width: 32
                height: 32
                name: "MCChipIcon"
            }
            Label {
                objectName: "resultValue"
                width: implicitWidth
                height: parent.height
                text: view.shown ? view.panel.resultValue : ""
                color: Theme.amount
                shade: Theme.goldOutline
                font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: 36 })
            }
        }
    }

    Repeater {
        model: view.shown ? view.panel.stakes.length : 0

        Item {
            id: box

            required property int index
            readonly property int stake: box.index + 1
            readonly property string look: view.panel.looks[box.index] ?? "plain"
            readonly property bool dimmed: look === "dimmed" || look === "dimmedLit"
            readonly property bool lit: look === "lit" || look === "dimmedLit"

            objectName: "stakeBox" + stake
            x: 24 + box.index * (view.boxWidth + view.boxGap)
            y: 82
            width: view.boxWidth
            height: 152

            Rectangle {
                visible: box.lit
                anchors.fill: parent
                anchors.margins: -6
                radius: Theme.radiusButton + 6
                color: Theme.goldLight
                opacity: 0.45
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusButton
                border.width: box.lit ? 4 : 2
                border.color: box.lit ? Theme.gold : Theme.goldOutline
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Theme.ivory
                    }
                    GradientStop {
                        position: 1
                        color: "#F1DDB0"
                    }
                }
            }
            Column {
                y: 12
                width: parent.width

                Label {
                    width: parent.width
                    height: 22
                    text: view.panel.betLabel
                    color: Theme.textOnIvory
                    outlined: false
                    font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: 17 })
                }
                Label {
                    width: parent.width
                    height: 36
                    text: view.panel.stakes[box.index] ?? ""
                    color: Theme.textOnIvory
                    outlined: false
                    font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: 28 })
                }
                Label {
                    width: parent.width
                    height: 22
                    text: view.panel.gainLabel
                    color: Theme.textOnIvory
                    outlined: false
                    font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: 17 })
                }
                Label {
                    width: parent.width - 12
                    x: 6
                    height: 36
                    text: view.panel.gains[box.index] ?? ""
                    color: Theme.orange
                    shade: Theme.goldOutline
                    font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: 28 })
                }
            }
            // The dimmed look: the box sinks into the slate of a disabled control.
            Rectangle {
                visible: box.dimmed
                anchors.fill: parent
                radius: Theme.radiusButton
                color: "#2A3E4A"
                opacity: 0.45
            }
            Art {
                objectName: "dot"
                visible: view.panel.selected === box.stake
                x: parent.width - width * 0.7
                y: -height * 0.3
                width: 34
                height: 34
                name: "MCCheckGreen"
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: view.panel.click(box.stake)
                onEntered: view.panel.over(box.stake)
                onExited: view.panel.out(box.stake)
            }
        }
    }
}
