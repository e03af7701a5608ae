pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The tournament: the brass-rimmed panel under the berry ribbon with the tournament's
// name; on the left the time to the end in three cells, the rules and the player's own
// standing on an orange strip; on the right the five places with their players and
// prizes; along the foot Join before the entry is paid, Play after it, and End once the
// tournament is over. It is laid out in the pop-up's own units, u pixels each, and
// reports its size in those units. Every tap and key goes to the pop-up.
Item {
    id: root

    required property var popUp
    readonly property var tournament: popUp.tournament
    readonly property var own: Client.lobby.userInfo
    readonly property bool over: tournament.status === "END"
    // Pixels per unit.
    readonly property real u: popUp.scale
    // Units.
    readonly property real panelWidth: 640
    readonly property real panelHeight: 420
    readonly property real ribbonHeight: 46
    readonly property real inset: 24
    readonly property real bodyTop: 40
    readonly property real leftWidth: 232
    readonly property real rowHeight: 42
    readonly property real buttonHeight: 64

    function px(units) {
        return Math.round(units * u);
    }

    objectName: "GroupTournament"
    width: px(panelWidth)
    height: px(ribbonHeight / 2 + panelHeight)
    focus: true

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape) {
            root.popUp.key(27);
            event.accepted = true;
        }
    }

    Binding {
        target: root.popUp
        property: "width"
        value: root.panelWidth
    }
    Binding {
        target: root.popUp
        property: "height"
        value: root.ribbonHeight / 2 + root.panelHeight
    }

    transformOrigin: Item.Center
    NumberAnimation on scale {
        from: 0.9
        to: 1
        duration: Theme.popUpTime
        easing.type: Easing.OutBack
    }

    // A press that misses every control does nothing.
    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel

        objectName: "background"
        y: root.px(root.ribbonHeight / 2)
        width: root.width
        height: root.px(root.panelHeight)

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpBg"
        }

        Column {
            id: left

            x: root.px(root.inset)
            y: root.px(root.bodyTop)
            width: root.px(root.leftWidth)
            spacing: root.px(8)

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Client.texts.popUpTournamentTimeToEnd
                color: Theme.mist
                font: Qt.font({
                    family: Theme.familyCond,
                    weight: Font.Bold,
                    pixelSize: root.px(Theme.caption)
                })
            }
            Row {
                objectName: "groupTime"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: root.px(8)

                Repeater {
                    model: 3

                    GroupLabelTournamentTime {
                        required property int index

                        u: root.u
                        textTime: root.popUp.countdown.cells[2 * index] || ""
                        textName: root.popUp.countdown.cells[2 * index + 1] || ""
                    }
                }
            }
            Text {
                objectName: "labelText"
                width: parent.width
                height: root.px(118)
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: root.px(11)
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                text: root.over ? Client.texts.popUpTournamentFinished : root.tournament.joined
                    ? Client.texts.popUpTournamentText : Client.texts.popUpTournamentTextJoin
                color: Theme.textOnDark
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Bold,
                    pixelSize: root.px(Theme.caption)
                })
            }
            ItemRendererTournamentPlace {
                objectName: "itemRendererPlace"
                u: root.u
                width: parent.width
                player: root.own
                onAvatarClicked: root.popUp.onClickAvatar(-1)
            }
        }

        Rectangle {
            id: well

            objectName: "list"
            x: left.x + left.width + root.px(16)
            y: root.px(root.bodyTop)
            width: panel.width - x - root.px(root.inset)
            height: root.px(5 * root.rowHeight + 4 * 4 + 44)
            radius: root.px(Theme.radiusButton)
            color: Theme.night
            border.color: Qt.rgba(1, 1, 1, 0.12)
            border.width: Math.max(1, root.px(1))

            Text {
                id: prizesTitle

                x: root.px(12)
                width: parent.width - 2 * x
                height: root.px(36)
                verticalAlignment: Text.AlignVCenter
                text: Client.texts.popUpTournamentPrizes
                color: Theme.amount
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: root.px(Theme.body)
                })
            }
            Column {
                x: root.px(6)
                y: prizesTitle.height
                width: parent.width - 2 * x
                spacing: root.px(4)

                Repeater {
                    model: root.tournament.acTop

                    ItemRendererTournamentTop {
                        required property var item
                        required property int index

                        objectName: String(index)
                        u: root.u
                        width: parent.width
                        height: visible ? root.px(root.rowHeight) : 0
                        slot: item
                        place: index + 1
                        prize: root.tournament["prize" + index]
                        onAvatarClicked: root.popUp.onClickAvatar(index)
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - root.px(root.inset + root.buttonHeight)
            height: root.px(root.buttonHeight)
            spacing: root.px(16)

            ButtonJoinTournamentSkin {
                objectName: "buttonJoin"
                visible: !root.over && !root.tournament.joined
                width: root.px(220)
                height: parent.height
                text: Client.texts.popUpTournamentButtonJoin
                labelText: root.popUp.joinText
                enabled: root.popUp.joinEnabled
                onClicked: root.popUp.onClickJoin()
            }
            ButtonGreenSkin {
                objectName: "buttonPlay"
                visible: !root.over && root.tournament.joined
                width: root.px(220)
                height: parent.height
                text: Client.texts.popUpTournamentButtonPlay
                enabled: root.popUp.playEnabled
                onClicked: root.popUp.onClickPlay()
            }
            ButtonOrangeSkin {
                objectName: "buttonEnd"
                visible: root.over
                width: root.px(220)
                height: parent.height
                text: Client.texts.popUpTournamentButtonFinished
                onClicked: root.popUp.onClickEnd()
            }
        }
    }

    Item {
        id: ribbon

        // Grows with a long name, up to the panel's width less the close button.
        width: Math.min(root.width - root.px(128), Math.max(root.px(340), caption.implicitWidth + root.px(96)))
        height: root.px(root.ribbonHeight)
        x: (root.width - width) / 2

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpRibbon"
        }
        Label {
            id: caption

            objectName: "labelCaption"
            x: root.px(36)
            width: ribbon.width - 2 * x
            height: ribbon.height * 0.8
            text: root.popUp.caption.length > 0 ? root.popUp.caption : Client.texts.buttonTournament
            shade: "#560C1E"
            minimumScale: 0.45
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: root.px(24)
            })
        }
    }

    ButtonClosePopUpSkin {
        objectName: "buttonClose"
        x: root.width - width * 0.7
        y: panel.y - height * 0.3
        onClicked: root.popUp.onClickClose()
    }
}
