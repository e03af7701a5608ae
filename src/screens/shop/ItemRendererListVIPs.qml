import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// One VIP product: its picture, its name, its price with the chip for a price in
// chips or the money picture for a price in money, and the buy button. Only a price
// in chips can be paid here: a money product's button stays disabled.
Item {
    id: card

    property QtObject popUp: null
    property QtObject product: null
    property int row: 0
    readonly property bool inMoney: product !== null && product.currency === 2

    signal tapped

    height: 160

    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
    }

    ResizableMC {
        mc: "MCShopBuyChipsItemAzure"
        anchors.fill: parent
    }

    Row {
        x: 28
        height: card.height - 8
        spacing: 14

        Art {
            name: "MCChipsShop5"
            anchors.verticalCenter: parent.verticalCenter
            width: 132
            height: 112
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: card.width - 28 - 132 - 14 - 14 - button.width - 40
            spacing: 6

            Label {
                objectName: "labelName"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: card.popUp ? card.popUp.describe(card.product) : ""
                color: Theme.amount
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Theme.card - 2
                })
            }
            Row {
                spacing: 8

                Item {
                    id: groupMcMoney

                    objectName: "groupMcMoney"
                    visible: card.inMoney
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32

                    Art {
                        name: card.inMoney && card.popUp ? card.popUp.currencyImage : ""
                        anchors.fill: parent
                    }
                }
                Art {
                    name: "MCChipIcon"
                    visible: !card.inMoney
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 34
                }
                Label {
                    objectName: "labelPrice"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.product ? card.popUp.priceText(card.product.price) : ""
                    font: Qt.font({
                        family: Theme.family,
                        weight: Font.Black,
                        pixelSize: Theme.button
                    })
                }
            }
        }
    }

    ShopButChipsBtnSkin {
        id: button

        objectName: "button"
        x: card.width - width - 32
        y: (card.height - 8 - height) / 2
        enabled: card.popUp ? card.popUp.forSale(card.product) : false
        text: Client.texts.popUpShopButtonBuy
        onClicked: card.popUp.buy(card.product)
        Component.onCompleted: if (card.popUp)
            card.popUp.buttonCreated(button, card.row)
    }
}
