pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The tournament's card: the trophy on berry, the host's text on the band below, and
// between them a dark well under a gold tag with the status. Before the begin the well
// counts down in three cells, while the tournament runs it shows the jackpot a digit a
// cell, and after the end it says so. Unlike the other cards it does not dim when
// disabled.
PictureButton {
    id: card

    readonly property TournamentBtnSkin skin: TournamentBtnSkin {}
    readonly property string status: skin.status
    // Pixels, on the card's own art.
    readonly property rect well: Qt.rect(14, 208, 272, 84)
    readonly property real digitWidth: 34
    readonly property real commaWidth: 16

    art: "MCTournamentBtn"
    disabledAlpha: 1
    labelArea: Qt.rect(12, 296, 276, 44)
    labelSize: Theme.card

    Rectangle {
        objectName: "well"
        x: card.well.x
        y: card.well.y
        width: card.well.width
        height: card.well.height
        radius: 16
        color: Qt.rgba(62 / 255, 10 / 255, 32 / 255, 0.85)
        border.color: Theme.gold
        border.width: 2

        Row {
            objectName: "listJackpot"
            visible: card.status !== "BEGIN" && card.status !== "END"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 6
            spacing: 6

            Repeater {
                model: card.skin.digits

                Item {
                    id: cell

                    required property string modelData
                    readonly property bool separator: modelData === "," || modelData === "."

                    width: separator ? card.commaWidth : card.digitWidth
                    height: 44

                    Rectangle {
                        objectName: "MCJackpotDigitBg"
                        visible: !cell.separator
                        anchors.fill: parent
                        radius: 8
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#FFFFFF" }
                            GradientStop { position: 0.55; color: Theme.ivory }
                            GradientStop { position: 1; color: "#E6D6AE" }
                        }
                        border.color: "#8A162E"
                        border.width: 1.5
                    }
                    Text {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: cell.separator ? Text.AlignBottom : Text.AlignVCenter
                        text: cell.modelData
                        color: cell.separator ? Theme.goldLight : "#8A162E"
                        font: Qt.font({
                            family: Theme.family,
                            weight: Font.Black,
                            pixelSize: 32
                        })
                    }
                }
            }
        }

        Row {
            objectName: "groupTimer"
            visible: card.status === "BEGIN"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 6
            spacing: 10

            Repeater {
                model: 3

                Rectangle {
                    id: timeCell

                    required property int index

                    objectName: "GroupLabelTournamentTimeOrange"
                    width: 78
                    height: 46
                    radius: 10
                    color: Theme.orange
                    border.color: "#8A3A00"
                    border.width: 1.5

                    Row {
                        anchors.centerIn: parent
                        spacing: 4

                        Label {
                            objectName: "textTime"
                            height: 40
                            text: card.skin.countdown.cells[2 * timeCell.index] || ""
                            shade: "#8A3A00"
                            font: Qt.font({
                                family: Theme.family,
                                weight: Font.Black,
                                pixelSize: 26
                            })
                        }
                        Label {
                            objectName: "textName"
                            height: 40
                            width: Math.min(implicitWidth, 40)
                            text: card.skin.countdown.cells[2 * timeCell.index + 1] || ""
                            shade: "#8A3A00"
                            font: Qt.font({
                                family: Theme.familyCond,
                                weight: Font.Bold,
                                pixelSize: 14
                            })
                        }
                    }
                }
            }
        }

        Label {
            objectName: "labelFinished"
            visible: card.status === "END"
            anchors.fill: parent
            anchors.margins: 12
            anchors.topMargin: 20
            wrapMode: Text.Wrap
            text: card.skin.labelText
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: Theme.body
            })
        }
    }

    Rectangle {
        objectName: "tag"
        visible: card.status !== "END"
        x: 150 - width / 2
        y: card.well.y - 15
        width: Math.max(132, tagText.implicitWidth + 28)
        height: 30
        radius: 10
        border.color: Theme.textOnGold
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.gold }
        }

        Text {
            id: tagText

            objectName: "labelText"
            anchors.centerIn: parent
            text: card.skin.labelText.length > 0 ? card.skin.labelText : Client.texts.buttonTournamentJackpot
            color: Theme.textOnGold
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: 18
            })
        }
    }
}
