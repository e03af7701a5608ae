pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The gifts tab: the catalogue's gifts in a row of cards, below them the strip of
// recipients (players, and invitations where the strip has room left), and the
// make-gift button. Choosing marks a card; the button sends the chosen gift.
Item {
    id: tab

    property QtObject popUp: null
    readonly property QtObject products: popUp ? popUp.products : null
    readonly property string label: Client.texts.popUpShopTabGifts

    objectName: "GroupShopGifts"

    ListView {
        id: listGifts

        objectName: "listGifts"
        x: 40
        y: 40
        width: tab.width - 80
        height: 254
        orientation: ListView.Horizontal
        spacing: 18
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: tab.products ? tab.products.acGift : null

        delegate: ItemRendererListGifts {
            required property int index
            required property QtObject modelData

            objectName: String(index)
            popUp: tab.popUp
            product: modelData
            selected: tab.popUp !== null && tab.popUp.selectedGift === index
            onTapped: tab.popUp.selectGift(index, buttonGift)
        }
    }

    Rectangle {
        objectName: "line"
        x: 40
        y: listGifts.y + listGifts.height + 20
        width: tab.width - 80
        height: 4
        radius: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Qt.rgba(0.37, 0.77, 0.82, 0)
            }
            GradientStop {
                position: 0.5
                color: "#5FC4D2"
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0.37, 0.77, 0.82, 0)
            }
        }
    }

    ListView {
        id: listTop

        objectName: "listTop"
        x: 40
        y: listGifts.y + listGifts.height + 48
        width: buttonGift.x - x - 24
        height: 134
        orientation: ListView.Horizontal
        spacing: 14
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: tab.products ? tab.products.acTopItems : null

        delegate: Item {
            id: cell

            required property int index
            required property QtObject modelData

            objectName: String(index)
            width: 120
            height: 134

            Loader {
                anchors.fill: parent
                source: cell.modelData ? tab.popUp.slotLook(cell.modelData.userInfo !== null) + ".qml" : ""
                onLoaded: {
                    item.entry = Qt.binding(() => cell.modelData);
                    item.selected = Qt.binding(() => tab.popUp.selectedRecipient === cell.index);
                    item.tapped.connect(() => tab.popUp.selectRecipient(cell.index, buttonGift));
                    if (item.invite)
                        item.invite.connect(() => tab.popUp.invite());
                }
            }
        }
    }

    ShopGiftBtnSkin {
        id: buttonGift

        objectName: "buttonGift"
        x: tab.width - width - 56
        y: listTop.y + (listTop.height - height) / 2
        enabled: tab.popUp ? tab.popUp.canGift : false
        text: Client.texts.popUpShopButtonMakeGift
        labelSize: Theme.body
        onClicked: tab.popUp.makeGift()
    }
}
