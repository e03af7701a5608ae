pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The chips tab: a headline with the largest bonus of the packs, and the packs in two
// rows of three cards, in the catalogue's order.
Item {
    id: tab

    property QtObject popUp: null
    readonly property QtObject products: popUp ? popUp.products : null
    readonly property string label: Client.texts.popUpShopTabChips
    readonly property real cardWidth: 396
    readonly property real cardHeight: 254

    objectName: "GroupShopChips"

    Row {
        id: headline

        objectName: "headline"
        visible: list.count > 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        height: 60
        spacing: 10

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: Client.texts.popUpShopTabChipsText1.trim()
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: Theme.button + 6
            })
        }
        Label {
            objectName: "labelMaxPercent"
            anchors.verticalCenter: parent.verticalCenter
            text: Client.texts.popUpShopTabChipsText2.replace("_maxPercent", tab.products ? tab.products.maxPercent : 0)
            color: Theme.gold
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: Theme.title + 8
            })
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: Client.texts.popUpShopTabChipsText3
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: Theme.button + 6
            })
        }
    }

    // Before a catalogue, or after an empty one: the packs' place is kept by a picture.
    Art {
        objectName: "empty"
        visible: list.count === 0
        name: "MCChipsShop2"
        anchors.centerIn: parent
        width: 300
        height: 255
        opacity: 0.45
    }

    GridView {
        id: list

        objectName: "list"
        x: (parent.width - 3 * cellWidth) / 2 + 8
        y: 76
        width: 3 * cellWidth
        height: parent.height - y
        interactive: false
        cellWidth: tab.cardWidth + 8
        cellHeight: tab.cardHeight + 12
        model: tab.products ? tab.products.acChips : null
        currentIndex: -1
        onCurrentIndexChanged: if (currentIndex >= 0)
            tab.popUp.selectRow()

        delegate: ItemRendererListChips {
            required property int index
            required property QtObject modelData

            objectName: String(index)
            width: tab.cardWidth
            height: tab.cardHeight
            popUp: tab.popUp
            product: modelData
            row: index
            onTapped: list.currentIndex = index
        }
    }
}
