import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// One chip pack: a brass-rimmed card in the colour of its place, the pack's picture
// on rays, its whole count, a well with the base count and the bonus, a badge with
// the bonus in percent, and the buy button with the price beside the money picture.
// A pack priced in money cannot be bought here: its button stays disabled.
Item {
    id: card

    property QtObject popUp: null
    property QtObject product: null
    property int row: 0
    readonly property bool hasBonus: product !== null && product.chipsBonus > 0
    readonly property var cardArts: ["MCShopBuyChipsItem", "MCShopBuyChipsItem", "MCShopBuyChipsItemAzure", "MCShopBuyChipsItemAzure", "MCShopBuyChipsItemPlum", "MCShopBuyChipsItemBerry"]
    readonly property color amountShade: Theme.night

    signal tapped

    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
    }

    ResizableMC {
        mc: card.cardArts[card.row % 6]
        anchors.fill: parent
    }
    Art {
        objectName: "picture"
        name: "MCChipsShop" + (card.row % 6)
        x: 18
        y: 28
        width: 200
        height: 170
    }

    Label {
        objectName: "labelCount"
        x: 222
        // The base pack has no bonus to show under its count.
        y: card.hasBonus ? 30 : 62
        width: 152
        height: 48
        text: card.product ? card.popUp.amountText(card.product.count) : ""
        color: Theme.amount
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: Theme.card + 6
        })
    }

    Rectangle {
        objectName: "well"
        visible: card.hasBonus
        x: 222
        y: 84
        width: 152
        height: 62
        radius: 12
        color: Qt.rgba(7 / 255, 30 / 255, 46 / 255, 0.5)
        border.color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 1

        Column {
            anchors.centerIn: parent
            spacing: 0

            Label {
                objectName: "labelBase"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                text: card.product ? card.popUp.amountText(card.product.countWithoutMultiplier - card.product.chipsBonus) : ""
                color: "#D6ECEF"
                font: Qt.font({
                    family: Theme.familyCond,
                    weight: Font.Bold,
                    pixelSize: card.hasBonus ? Theme.caption + 2 : Theme.body + 3
                })
            }
            Label {
                objectName: "labelBonus"
                visible: card.hasBonus
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                text: card.product ? Client.texts.popUpShopItemChipsLabelBonus + " +" + card.popUp.amountText(card.product.chipsBonus) : ""
                color: "#C8F56A"
                font: Qt.font({
                    family: Theme.familyCond,
                    weight: Font.Bold,
                    pixelSize: Theme.body - 1
                })
            }
        }
    }

    Item {
        objectName: "badge"
        visible: card.product !== null && card.product.percent > 0
        x: -8
        y: -14
        width: 80
        height: 82
        rotation: -12

        Art {
            name: card.row === 5 ? "MCShopBadgeBest" : "MCShopBadge"
            anchors.fill: parent
        }
        Label {
            objectName: "labelPercent"
            x: 8
            y: 8
            width: 64
            height: 62
            text: card.product ? "+" + card.product.percent + "%" : ""
            shade: "#560C1E"
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: Theme.body - 1
            })
        }
    }

    ShopButChipsBtnSkin {
        id: button

        objectName: "button"
        x: 222
        y: 162
        enabled: card.popUp ? card.popUp.forSale(card.product) : false
        text: Client.texts.popUpShopButtonBuy + " " + (card.product ? card.popUp.priceText(card.product.price) : "")
        onClicked: card.popUp.buy(card.product)
        Component.onCompleted: if (card.popUp)
            card.popUp.buttonCreated(button, card.row)
    }

    Item {
        id: groupMcMoney

        objectName: "groupMcMoney"
        x: button.x - width - 4
        y: button.y + (button.height - height) / 2 - 2
        width: 34
        height: 34

        Art {
            name: card.popUp ? card.popUp.currencyImage : ""
            anchors.fill: parent
        }
    }
}
