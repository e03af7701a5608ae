import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// One quest card: the quest's picture on the left, its title or the reminder to
// collect over the progress and the time left, the prizes in a dark well on the right
// and the Start button below them. A reached goal turns the card gold, and the gold
// blinks as the card gets such a quest. A tap anywhere is the row's.
Item {
    id: row

    property QtObject quest: null
    readonly property real lip: 6

    objectName: "ItemRendererQuest"

    ItemRendererQuestRules {
        id: rules

        quest: row.quest
        onBlinkCompleted: Filters.flashAlpha(mcProgressBar, 8)
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: rules.onClick()
    }

    ResizableMC {
        objectName: "bg"
        anchors.fill: parent
        mc: "MCQuestItemBg"
    }
    ResizableMC {
        id: mcProgressBar

        objectName: "mcProgressBar"
        anchors.fill: parent
        visible: rules.completed
        mc: "MCQuestItemCompletedBg"
    }

    Rectangle {
        objectName: "imageWell"
        x: 14
        y: (row.height - row.lip - height) / 2
        width: 80
        height: 80
        radius: width / 2
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.goldLight
            }
            GradientStop {
                position: 1
                color: Theme.gold
            }
        }
        border.color: Theme.goldOutline
        border.width: 2

        Art {
            anchors.centerIn: parent
            visible: !image.ready
            name: "MCQuestNew"
            width: 52
            height: 52
        }
        RoundPicture {
            id: image

            objectName: "image"
            anchors.fill: parent
            anchors.margins: 4
            source: rules.picture
            pixelScale: Theme.pixelScale
        }
    }

    Label {
        objectName: "labelName"
        x: 104
        y: 12
        width: well.x - x - 12
        height: 34
        horizontalAlignment: Text.AlignLeft
        text: rules.labelName
        color: Theme.textOnIvory
        outlined: false
        minimumScale: 0.7
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.body
        })
    }
    Rectangle {
        objectName: "progressPill"
        x: 104
        y: 52
        width: well.x - x - 12
        height: 34
        radius: height / 2
        color: rules.completed ? Theme.goldOutline : Theme.navy
        border.color: Theme.night
        border.width: 1.5

        Label {
            objectName: "labelProgress"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            text: rules.labelProgress
            color: Theme.textOnDark
            minimumScale: 0.6
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: Theme.caption
            })
        }
    }

    Rectangle {
        id: well

        objectName: "prizeWell"
        x: row.width - width - 14
        y: 10
        width: 150
        height: row.height - row.lip - 20
        radius: Theme.radiusTag
        color: Theme.navy
        border.color: Theme.night
        border.width: 2

        Rectangle {
            x: 2
            y: parent.height - 4
            width: parent.width - 4
            height: 2
            radius: 1
            color: Theme.lagoon
        }

        Column {
            x: 8
            y: 6
            width: parent.width - 16
            spacing: 2

            Label {
                objectName: "labelPrize"
                width: parent.width
                height: 18
                text: rules.labelPrize
                color: Theme.mist
                font: Qt.font({
                    family: Theme.familyCond,
                    weight: Font.Bold,
                    pixelSize: Theme.badge
                })
            }
            Row {
                visible: rules.chipsVisible
                height: 26
                spacing: 6
                Art {
                    objectName: "mcChips"
                    name: "MCQuestItemChips"
                    width: 24
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    objectName: "labelChips"
                    width: well.width - 46
                    height: 26
                    horizontalAlignment: Text.AlignLeft
                    text: rules.labelChips
                    color: Theme.amount
                    shade: Theme.goldOutline
                    font: Qt.font({
                        family: Theme.family,
                        weight: Font.Black,
                        pixelSize: Theme.body
                    })
                }
            }
            Row {
                visible: rules.vipVisible
                height: 26
                spacing: 6
                Art {
                    objectName: "mcVIP"
                    name: "MCQuestItemVIP"
                    width: 24
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    objectName: "labelVIP"
                    width: well.width - 46
                    height: 26
                    horizontalAlignment: Text.AlignLeft
                    text: rules.labelVIP
                    color: Theme.amount
                    shade: Theme.goldOutline
                    minimumScale: 0.6
                    font: Qt.font({
                        family: Theme.familyCond,
                        weight: Font.Bold,
                        pixelSize: Theme.caption
                    })
                }
            }
        }
    }

    Art {
        objectName: "mcPrizeStar"
        visible: rules.completed
        name: "MCQuestPrizeStar"
        x: well.x - width / 2
        y: -6
        width: 40
        height: 40
    }
    Art {
        objectName: "mcPrizeDice"
        visible: !rules.completed && !rules.startVisible
        name: "MCQuestPrizeDice"
        x: well.x - width / 2
        y: -6
        width: 34
        height: 34
    }

    ButtonGreenSkin {
        id: buttonStart

        objectName: "buttonStart"
        visible: rules.startVisible
        x: well.x + (well.width - width) / 2
        y: row.height - height + 4
        width: 120
        height: 40
        fontSize: Theme.caption
        text: Client.texts.startQuest
        Component.onCompleted: Filters.flashSlow(buttonStart.mcUp, undefined, undefined, 2)
        onClicked: rules.onClickStart()
    }
}
