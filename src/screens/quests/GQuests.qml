pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tesselo.Skins
import Tesselo.Screens

// The quest list on the full-size layer: the shop's header with the title and the
// close button over one card for each quest, in two columns, with the quest art and
// a cheerful pile of tiles at the right.
ScreenFrame {
    id: frame

    property QtObject popUp: null
    readonly property real gap: 16
    readonly property real rowHeight: 112
    readonly property real sideWidth: 230

    objectName: "GQuests"
    visible: popUp ? popUp.visible : false
    title: popUp ? popUp.title : ""
    titleArt: "MCQuestNew"
    onCloseClicked: popUp.onClickClose()

    Item {
        id: side

        objectName: "side"
        x: parent.width - frame.sideWidth
        width: frame.sideWidth
        height: parent.height

        Art {
            objectName: "MCGirlsRight"
            anchors.centerIn: parent
            name: "MCGirlsRight"
            width: Math.min(parent.width, natural.width)
            height: width * natural.height / Math.max(1, natural.width)
        }
    }

    GridView {
        id: list

        readonly property real scrollRoom: contentHeight > height ? 18 : 0

        objectName: "list"
        width: parent.width - frame.sideWidth - frame.gap
        height: parent.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: Math.floor((width - scrollRoom) / 2)
        cellHeight: frame.rowHeight + frame.gap
        model: frame.popUp ? frame.popUp.dataProvider : null
        highlightFollowsCurrentItem: false

        T.ScrollBar.vertical: VScrollBarSkins {
            objectName: "scrollBar"
            visible: list.scrollRoom > 0
        }

        delegate: Item {
            id: cell

            required property int index
            required property QtObject item

            objectName: String(index)
            width: GridView.view.cellWidth
            height: GridView.view.cellHeight

            ItemRendererQuest {
                x: cell.index % 2 === 0 ? 0 : 8
                width: cell.width - 8
                height: cell.height - 16
                quest: cell.item
            }
        }
    }
}
