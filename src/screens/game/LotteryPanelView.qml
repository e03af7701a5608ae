pragma ComponentBehavior: Bound
import QtQuick
import Tesselo.Skins

// The lottery's panel over the board, in board units and bound to the board's panel
// state: its first face with the price, the rules line fitted to the width the board
// gives it and the gain of every count of doubles; its result face with the gain found
// in a box among the rows, or the line that nothing was found. Every place and text is
// the board's; the view only draws them.
BoardPanelFrame {
    id: view

    property QtObject panel: null
    readonly property bool shown: panel !== null && panel.shown
    // The rows and the first block span this width, as the board fits them.
    readonly property real inner: 304
    readonly property real inset: (width - inner) / 2
    readonly property int fontSize: shown ? panel.fontSize : 20
    readonly property real stretch: shown ? panel.stretch : 1

    objectName: "lotteryPanel"
    visible: shown
    width: 380
    height: 424
    y: panel ? panel.top : 0
    title: shown ? panel.title : ""
    playLabel: shown ? panel.playLabel : ""
    closeLabel: shown ? panel.closeLabel : ""
    onPlayClicked: panel.play()
    onCloseClicked: panel.close()

    Item {
        objectName: "firstBlock"
        visible: view.shown && view.panel.firstBlock
        x: view.inset
        width: view.inner
        height: 80

        Row {
            y: view.shown ? view.panel.priceLabelY : 0
            height: priceLabel.height
            spacing: 6

            // The label is stretched as the rules line is, so that both read alike.
            Item {
                width: priceLabel.implicitWidth * view.stretch
                height: 24

                Label {
                    id: priceLabel

                    objectName: "priceLabel"
                    width: implicitWidth
                    height: 24
                    text: view.shown ? view.panel.priceLabel : ""
                    minimumScale: 1
                    font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: view.fontSize })
                    transform: Scale {
                        xScale: view.stretch
                    }
                }
            }
            Art {
                y: (parent.height - height) / 2
                width: 22
                height: 22
                name: "MCChipIcon"
            }
            Label {
                objectName: "price"
                width: implicitWidth
                height: 24
                text: view.shown ? view.panel.price : ""
                color: Theme.amount
                shade: Theme.goldOutline
                font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: 22 })
            }
        }
        // Set at the board's size and stretched to fill the width it names.
        Label {
            objectName: "rules"
            y: view.shown ? view.panel.rulesY : 0
            width: implicitWidth
            height: 24
            text: view.shown ? view.panel.rules : ""
            color: Theme.mist
            minimumScale: 1
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: view.fontSize })
            transform: Scale {
                xScale: view.stretch
            }
        }
    }

    Repeater {
        model: view.shown ? view.panel.rowLabels.length : 0

        RowFrame {
            id: row

            required property int index
            readonly property real rowY: view.panel.rowY[row.index] ?? -1000

            objectName: "row" + (row.index + 1)
            visible: rowY >= 0
            x: view.inset
            y: rowY
            width: view.inner
            height: 28
            padding: 0

            Label {
                x: 12
                width: parent.width / 2
                height: 24
                horizontalAlignment: Text.AlignLeft
                text: view.panel.rowLabels[row.index] ?? ""
                color: Theme.textOnIvory
                outlined: false
                font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: 18 })
            }
            Label {
                x: parent.width - width - 12
                width: parent.width / 2 - 24
                height: 24
                horizontalAlignment: Text.AlignRight
                text: view.panel.rowValues[row.index] ?? ""
                color: Theme.goldOutline
                outlined: false
                font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: 19 })
            }
        }
    }

    Rectangle {
        objectName: "winBox"
        visible: view.shown && view.panel.winShown
        x: view.inset - 8
        y: view.shown ? view.panel.winY : 0
        width: view.inner + 16
        height: 90
        radius: Theme.radiusTag
        border.width: 3
        border.color: Theme.gold
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.plum
            }
            GradientStop {
                position: 1
                color: Theme.navy
            }
        }

        Label {
            x: 12
            y: 6
            width: parent.width - 24
            height: 24
            text: view.shown ? view.panel.winLabel : ""
            color: Theme.mist
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: 19 })
        }
        Label {
            x: 12
            y: 32
            width: parent.width / 2 - 12
            height: 48
            horizontalAlignment: Text.AlignLeft
            text: view.shown ? view.panel.winDoubles : ""
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: 22 })
        }
        Row {
            x: parent.width - width - 12
            y: 32
            height: 48
            spacing: 6

            Art {
                y: (parent.height - height) / 2
                width: 30
                height: 30
                name: "MCChipIcon"
            }
            Label {
                objectName: "winValue"
                width: implicitWidth
                height: 48
                text: view.shown ? view.panel.winValue : ""
                color: Theme.amount
                shade: Theme.goldOutline
                font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: 34 })
            }
        }
    }

    Label {
        objectName: "loseBox"
        visible: view.shown && view.panel.loseShown
        x: view.inset
        y: 40
        width: view.inner
        height: 84
        text: view.shown ? view.panel.loseLabel : ""
        color: Theme.mist
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: 24 })
    }
}
