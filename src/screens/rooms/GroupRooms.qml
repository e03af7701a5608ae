pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tesselo.Skins
import Tesselo.Screens

// The rooms: the brass-rimmed panel under the berry ribbon with the title, the hall
// tabs on their gold line, the tables of the hall in two columns on the felt, and
// below them the stake, the orange action button and the player's chips. It is laid
// out in the pop-up's own units, u pixels each, so that its art is drawn at the size
// it is shown, and reports its size in those units. Every tap and key goes to the
// pop-up, whose rules decide what it means.
Item {
    id: rooms

    required property var popUp

    // Pixels per unit.
    readonly property real u: popUp.scale
    // Units.
    readonly property real panelWidth: 600
    readonly property real panelHeight: 380
    readonly property real ribbonHeight: 40
    readonly property real inset: 16
    readonly property real tabsTop: 28
    readonly property real tabsHeight: 44
    readonly property real tabGap: 6
    readonly property real widestTab: 92
    readonly property real feltTop: 76
    readonly property real feltHeight: 218
    readonly property real rowHeight: 60
    readonly property real rowGap: 8
    readonly property real footerTop: 304

    function px(units) {
        return Math.round(units * u);
    }

    objectName: "GroupRooms"
    width: px(panelWidth)
    height: px(ribbonHeight / 2 + panelHeight)
    focus: true

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            rooms.popUp.key(13);
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            rooms.popUp.key(27);
            event.accepted = true;
        }
    }

    Binding {
        target: rooms.popUp
        property: "width"
        value: rooms.panelWidth
    }
    Binding {
        target: rooms.popUp
        property: "height"
        value: rooms.ribbonHeight / 2 + rooms.panelHeight
    }

    // Pop-ups grow into place.
    transformOrigin: Item.Center
    NumberAnimation on scale {
        from: 0.9
        to: 1
        duration: Theme.popUpTime
        easing.type: Easing.OutBack
    }

    // A press that misses every control does nothing, here as outside the pop-up.
    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: imageBg

        objectName: "imageBg"
        y: rooms.px(rooms.ribbonHeight / 2)
        width: rooms.width
        height: rooms.px(rooms.panelHeight)

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpBg"
        }
    }

    Item {
        id: group

        objectName: "group"
        anchors.fill: imageBg

        ListView {
            id: listHalls

            readonly property real tabWidth: count > 0 ? Math.min(rooms.px(rooms.widestTab), (width - (count - 1) * spacing) / count) : 0

            objectName: "listHalls"
            x: rooms.px(rooms.inset + 6)
            y: rooms.px(rooms.tabsTop)
            width: group.width - 2 * x
            height: rooms.px(rooms.tabsHeight)
            orientation: ListView.Horizontal
            interactive: false
            spacing: rooms.px(rooms.tabGap)
            model: rooms.popUp.halls

            delegate: ItemRendererListHalls {
                required property int index
                required property QtObject modelData

                objectName: String(index)
                width: listHalls.tabWidth
                u: rooms.u
                hall: modelData
                current: index === rooms.popUp.hallsSelectedIndex
                onClicked: rooms.popUp.selectHall(index)
            }
        }

        ResizableMC {
            objectName: "backing"
            x: rooms.px(rooms.inset)
            y: rooms.px(rooms.feltTop)
            width: group.width - 2 * x
            height: rooms.px(rooms.feltHeight)
            mc: "MCGreenBacking"
        }
        ResizableMC {
            objectName: "tabLine"
            x: rooms.px(rooms.inset - 3)
            y: rooms.px(rooms.feltTop - 3)
            width: group.width - 2 * x
            height: rooms.px(6)
            mc: "MCTabBarLine"
        }

        GridView {
            id: listTables

            readonly property real scrollRoom: contentHeight > height ? rooms.px(14) : 0

            objectName: "listTables"
            x: rooms.px(rooms.inset + 10)
            y: rooms.px(rooms.feltTop + 11)
            width: group.width - 2 * x
            // Three rows of two show without scrolling.
            height: 3 * cellHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: Math.floor((width - scrollRoom) / 2)
            cellHeight: rooms.px(rooms.rowHeight + rooms.rowGap)
            model: rooms.popUp.tables
            currentIndex: rooms.popUp.tablesSelectedIndex
            highlightFollowsCurrentItem: false

            T.ScrollBar.vertical: VScrollBarSkins {
                objectName: "scrollBar"
                visible: listTables.scrollRoom > 0
            }

            delegate: Item {
                id: cell

                required property int index
                required property QtObject modelData
                readonly property string row: rooms.popUp.tablesItemRendererFunction(modelData)

                objectName: String(index)
                width: listTables.cellWidth
                height: listTables.cellHeight

                Loader {
                    x: cell.index % 2 === 0 ? 0 : rooms.px(rooms.rowGap) / 2
                    width: listTables.cellWidth - rooms.px(rooms.rowGap) / 2
                    height: rooms.px(rooms.rowHeight)
                    // Each row is the file of its name beside this one.
                    source: cell.row.length > 0 ? cell.row + ".qml" : ""
                    onLoaded: {
                        item.entry = Qt.binding(() => cell.modelData);
                        item.u = Qt.binding(() => rooms.u);
                        item.selected = Qt.binding(() => cell.index === rooms.popUp.tablesSelectedIndex);
                        item.tapped.connect(() => rooms.popUp.selectTable(cell.index));
                    }
                }
            }
        }

        // A felt with few tables on it is not left bare: an empty table waits there.
        Item {
            objectName: "emptyArt"
            visible: listTables.count <= 2
            x: listTables.x
            y: listTables.y + listTables.cellHeight
            width: listTables.width
            height: listTables.height - listTables.cellHeight

            Art {
                anchors.centerIn: parent
                height: parent.height * 0.8
                width: height * 96 / 56
                name: "MCItemTable"
            }
        }

        Text {
            objectName: "labelBet"
            x: rooms.px(rooms.inset + 12)
            y: rooms.px(rooms.footerTop + 6)
            text: Client.texts.labelBet
            color: Theme.mist
            font: Qt.font({
                family: Theme.family,
                weight: Font.Bold,
                pixelSize: rooms.px(12)
            })
        }
        Row {
            x: rooms.px(rooms.inset + 12)
            y: rooms.px(rooms.footerTop + 24)
            spacing: rooms.px(5)

            Art {
                anchors.verticalCenter: parent.verticalCenter
                name: "MCChipIcon"
                width: rooms.px(20)
                height: width
            }
            Text {
                objectName: "stake"
                anchors.verticalCenter: parent.verticalCenter
                text: rooms.popUp.stake > 0 ? BarText.amount(rooms.popUp.stake) : ""
                color: Theme.amount
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: rooms.px(19)
                })
            }
        }

        ButtonOrangeSkin {
            objectName: "buttonAction"
            x: (group.width - width) / 2
            y: rooms.px(rooms.footerTop + 8)
            width: rooms.px(216)
            height: rooms.px(50)
            fontSize: rooms.px(20)
            lip: rooms.px(4)
            enabled: rooms.popUp.actionEnabled
            text: Client.texts[rooms.popUp.actionTextKey] ?? ""
            onClicked: rooms.popUp.onClickAction()
        }

        Text {
            objectName: "labelChips"
            anchors.right: chips.right
            y: rooms.px(rooms.footerTop + 6)
            text: Client.texts.labelChips
            color: Theme.mist
            font: Qt.font({
                family: Theme.family,
                weight: Font.Bold,
                pixelSize: rooms.px(12)
            })
        }
        Row {
            id: chips

            x: group.width - width - rooms.px(rooms.inset + 12)
            y: rooms.px(rooms.footerTop + 24)
            spacing: rooms.px(5)

            Art {
                anchors.verticalCenter: parent.verticalCenter
                name: "MCChipIcon"
                width: rooms.px(20)
                height: width
            }
            Text {
                objectName: "money"
                anchors.verticalCenter: parent.verticalCenter
                text: BarText.amount(rooms.popUp.money)
                color: Theme.amount
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: rooms.px(19)
                })
            }
        }
    }

    Item {
        id: ribbon

        width: rooms.px(280)
        height: rooms.px(rooms.ribbonHeight)
        x: (rooms.width - width) / 2

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpRibbon"
        }
        Label {
            objectName: "labelTitle"
            // The ribbon's face: between its tails, above its fold.
            x: rooms.px(32)
            width: ribbon.width - 2 * x
            height: ribbon.height * 0.8
            text: Client.texts.popUpHallsTitle
            shade: "#560C1E"
            minimumScale: 0.45
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: rooms.px(22)
            })
        }
    }

    ButtonClosePopUpSkin {
        objectName: "buttonClose"
        x: rooms.width - width * 0.7
        y: imageBg.y - height * 0.3
        onClicked: rooms.popUp.onClickClose()
    }
}
