pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tesselo.Skins
import Tesselo.Screens

// The leaderboards on the full-size layer: the shop's header with the title and the
// close button, a column of tabs on the left, one for each board, and the chosen
// board's rows in two columns on the right, each in the look that the screen names.
ScreenFrame {
    id: frame

    property QtObject popUp: null
    readonly property QtObject board: popUp ? popUp.selectedTop : null
    readonly property real tabsWidth: 230
    readonly property real gap: 16
    readonly property real rowHeight: 76
    readonly property real rowGap: 12

    objectName: "GroupTops"
    visible: popUp ? popUp.visible : false
    title: Client.texts.buttonShowTops
    onCloseClicked: popUp.onClickClose()

    ListView {
        id: listTops

        objectName: "listTops"
        width: frame.tabsWidth
        height: parent.height
        clip: true
        spacing: 10
        boundsBehavior: Flickable.StopAtBounds
        model: frame.popUp ? frame.popUp.acTops : null

        delegate: ItemRendererListTops {
            required property int index
            required property QtObject modelData

            objectName: String(index)
            width: listTops.width
            name: modelData ? modelData.name : ""
            checked: index === frame.popUp.selectedTab
            onClicked: frame.popUp.selectTab(index)
        }
    }

    GridView {
        id: listTop

        readonly property real scrollRoom: contentHeight > height ? 18 : 0

        objectName: "listTop"
        x: frame.tabsWidth + frame.gap
        width: parent.width - x
        height: parent.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: Math.floor((width - scrollRoom) / 2)
        cellHeight: frame.rowHeight + frame.rowGap
        model: frame.board ? frame.board.acItems : null
        highlightFollowsCurrentItem: false

        T.ScrollBar.vertical: VScrollBarSkins {
            objectName: "scrollBar"
            visible: listTop.scrollRoom > 0
        }

        delegate: Item {
            id: cell

            required property int index
            required property QtObject modelData
            readonly property string look: frame.board && modelData ? frame.popUp.lookOf(frame.popUp.selectedTopId, modelData.userInfo !== null, modelData.money) : ""

            objectName: String(index)
            width: listTop.cellWidth
            height: listTop.cellHeight

            Loader {
                x: cell.index % 2 === 0 ? 0 : frame.rowGap / 2
                width: listTop.cellWidth - frame.rowGap / 2
                height: frame.rowHeight
                // Each look is the file of its name beside this one.
                source: cell.look.length > 0 ? cell.look + ".qml" : ""
                onLoaded: {
                    item.entry = Qt.binding(() => cell.modelData);
                    item.own = Qt.binding(() => cell.modelData !== null && cell.modelData.userInfo !== null && cell.modelData.userInfo.uid === frame.popUp.ownUid);
                    item.tapped.connect(() => {
                        frame.popUp.selectRow(cell.index);
                        if (cell.look !== "ItemRendererTopInvite")
                            frame.popUp.showPlayer(cell.modelData);
                    });
                }
            }
        }
    }
}
