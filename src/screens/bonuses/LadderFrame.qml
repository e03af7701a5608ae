pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The frame of both daily-bonus ladders: the message box's panel under the berry
// ribbon with the title, the row of day cells, each drawn by the cell the pop-up
// chooses for it, the texts in a dark well below, and for the ladder that invites, the
// invitation button; the round close button at the corner. It is laid out in the
// pop-up's own units, u pixels each, and reports its size in those units. Every tap
// and key goes to the pop-up.
Item {
    id: frame

    required property var popUp
    readonly property real u: popUp.scale
    readonly property real ribbonHeight: 46
    readonly property real cellGap: 10
    readonly property real cellsWidth: Math.max(400, cells.implicitWidth)
    readonly property real panelWidth: cellsWidth + 64
    readonly property real panelHeight: popUp.invites ? 424 : 360

    function px(units) {
        return Math.round(units * u);
    }

    width: px(panelWidth)
    height: px(ribbonHeight / 2 + panelHeight)
    focus: true
    visible: popUp.visible

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            frame.popUp.key(13);
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            frame.popUp.key(27);
            event.accepted = true;
        }
    }

    Binding {
        target: frame.popUp
        property: "width"
        value: frame.panelWidth
    }
    Binding {
        target: frame.popUp
        property: "height"
        value: frame.ribbonHeight / 2 + frame.panelHeight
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

        y: frame.px(frame.ribbonHeight / 2)
        width: frame.width
        height: frame.px(frame.panelHeight)

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpBg"
        }

        // The body: a tap on it is the pop-up's.
        MouseArea {
            objectName: "group"
            anchors.fill: parent
            cursorShape: frame.popUp.invites ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: frame.popUp.onClickBody()
        }

        // The cells, laid in the ladder's own units and scaled as a whole.
        Row {
            id: cells

            objectName: "listDays"
            x: frame.px(32)
            y: frame.px(48)
            spacing: frame.cellGap
            scale: frame.u
            transformOrigin: Item.TopLeft

            Repeater {
                model: frame.popUp.dataProvider

                Loader {
                    required property int index
                    required property var modelData

                    objectName: String(index)
                    Component.onCompleted: setSource(Qt.resolvedUrl(frame.popUp.itemRenderer(index) + ".qml"), {
                        "item": modelData
                    })
                }
            }
        }

        Item {
            id: well

            x: frame.px(32)
            y: frame.px(214)
            width: panel.width - 2 * x
            height: frame.px(104)

            ResizableMC {
                anchors.fill: parent
                mc: "MCWell"
            }
            Column {
                x: frame.px(16)
                width: well.width - 2 * x
                anchors.verticalCenter: parent.verticalCenter
                spacing: frame.px(4)

                Label {
                    objectName: "labelText"
                    width: parent.width
                    height: frame.px(28)
                    text: frame.popUp.text
                    font: Qt.font({
                        family: Theme.familyCond,
                        weight: Font.Bold,
                        pixelSize: frame.px(21)
                    })
                }
                Label {
                    objectName: "labelFriends"
                    width: parent.width
                    height: frame.px(28)
                    text: frame.popUp.textFriends
                    color: Theme.amount
                    font: Qt.font({
                        family: Theme.familyCond,
                        weight: Font.Bold,
                        pixelSize: frame.px(20)
                    })
                }
                Label {
                    objectName: "labelInviteFriends"
                    width: parent.width
                    height: frame.px(26)
                    text: frame.popUp.textInviteFriends
                    color: Theme.mist
                    font: Qt.font({
                        family: Theme.familyCond,
                        weight: Font.Bold,
                        pixelSize: frame.px(18)
                    })
                }
            }
        }

        ButtonOrangeSkin {
            objectName: "buttonInviteFriendVisitBonus"
            visible: frame.popUp.invites
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - height - frame.px(24)
            width: frame.px(250)
            height: frame.px(52)
            fontSize: frame.px(22)
            text: Client.texts.buttonInviteFriendVisitBonus
            onClicked: frame.popUp.onClickBody()
        }
    }

    Item {
        id: ribbon

        width: Math.min(frame.width - frame.px(64), Math.max(frame.px(260), heading.implicitWidth + frame.px(96)))
        height: frame.px(frame.ribbonHeight)
        x: (frame.width - width) / 2

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpRibbon"
        }
        Label {
            id: heading

            objectName: "labelTitle"
            x: frame.px(36)
            width: ribbon.width - frame.px(72)
            height: ribbon.height * 0.8
            text: frame.popUp.title
            shade: "#560C1E"
            minimumScale: 0.45
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: frame.px(25)
            })
        }
    }

    ButtonClosePopUpSkin {
        objectName: "buttonClose"
        x: frame.width - width * 0.7
        y: panel.y - height * 0.3
        onClicked: frame.popUp.onClickClose()
    }
}
