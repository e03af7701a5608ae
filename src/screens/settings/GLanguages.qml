import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The languages panel: every language of the list as a row of a grid, in the list's
// order, the one in use marked by a gold ring. A tap chooses it; the close button of
// the frame is the way back to the settings.
ScreenFrame {
    id: frame

    property QtObject popUp: null

    objectName: "GLanguages"
    title: Client.texts.popUpLanguageTitle
    onCloseClicked: popUp.onClickBack()

    GridView {
        id: list

        objectName: "list"
        // The rows stand centred while they fit on one line.
        width: Math.min(parent.width, Math.max(count, 1) * cellWidth)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        topMargin: 24
        cellWidth: 200
        cellHeight: 150
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: Client.locals.xmlListCollLocals

        signal chosen(int index)

        onChosen: index => frame.popUp.select(index)

        delegate: Item {
            id: cell

            required property int index
            required property QtObject item

            objectName: String(index)
            width: GridView.view.cellWidth
            height: GridView.view.cellHeight

            Rectangle {
                anchors.centerIn: parent
                width: 176
                height: 128
                radius: Theme.radiusButton
                color: "transparent"
                border.width: 3
                border.color: Theme.gold
                visible: cell.item && cell.item.id === Client.locals.selectedId
            }

            ItemRendererLanguage {
                anchors.centerIn: parent
                width: 160
                entry: cell.item
            }

            MouseArea {
                anchors.fill: parent
                onClicked: cell.GridView.view.chosen(cell.index)
            }
        }
    }
}
