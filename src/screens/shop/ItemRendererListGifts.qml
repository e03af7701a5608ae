import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// One gift: a card, gold-rimmed while hovered or chosen, with the gift's picture, its
// name and its price in chips; a chosen card wears the check.
Item {
    id: cell

    property QtObject popUp: null
    property QtObject product: null
    property bool selected: false
    readonly property bool lit: selected || area.containsMouse

    signal tapped

    width: 200
    height: 250

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: cell.tapped()
    }

    // Each look's art is made the first time it shows and kept.
    StatePiece {
        anchors.fill: parent
        shown: !cell.lit
        stretched: "MCShopGiftsGift"
    }
    StatePiece {
        anchors.fill: parent
        shown: cell.lit
        stretched: "MCShopGiftsGiftSelected"
    }
    // Fetched through the client's own HTTP, as every picture from outside is.
    RoundPicture {
        objectName: "image"
        x: 35
        y: 22
        width: 130
        height: 130
        source: cell.product && cell.popUp ? cell.popUp.picture(cell.product.iconURI) : ""
        pixelScale: Theme.pixelScale
    }
    Label {
        objectName: "labelName"
        x: 14
        y: 160
        width: cell.width - 28
        height: 30
        text: cell.popUp ? cell.popUp.describe(cell.product) : ""
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.body
        })
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 192
        height: 36
        spacing: 6

        Art {
            name: "MCChipIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
        }
        Label {
            objectName: "labelPrice"
            anchors.verticalCenter: parent.verticalCenter
            text: cell.product && cell.popUp ? cell.popUp.priceText(cell.product.price) : ""
            color: Theme.amount
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: Theme.body + 3
            })
        }
    }
    Art {
        objectName: "check"
        visible: cell.selected
        name: "check"
        x: cell.width - width - 10
        y: 10
        width: 44
        height: 44
    }
}
