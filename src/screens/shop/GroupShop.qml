pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The shop on the full-size layer: the tiled wall, a header with the cart and the
// title, the three tabs, the own balance and the close button, a garland of lamps
// under the header, and the current tab below.
Item {
    id: shop

    property QtObject popUp: null
    readonly property QtObject products: popUp ? popUp.products : null
    readonly property int tab: products ? products.selectedIndexTab : 0
    readonly property real headerHeight: 92

    objectName: "GroupShop"
    visible: popUp ? popUp.visible : false
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 720

    Art {
        name: "MCShopBg"
        anchors.fill: parent

        // Nothing behind the shop takes a tap.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    Item {
        id: viewStack

        objectName: "viewStack"
        y: shop.headerHeight + 4
        width: shop.width
        height: shop.height - y

        GroupShopChips {
            anchors.fill: parent
            visible: shop.tab === 0
            popUp: shop.popUp
        }
        GroupShopVIP {
            anchors.fill: parent
            visible: shop.tab === 1
            popUp: shop.popUp
        }
        GroupShopGifts {
            anchors.fill: parent
            visible: shop.tab === 2
            popUp: shop.popUp
        }
    }

    Art {
        name: "MCShopLamps"
        x: 0
        y: shop.headerHeight - 4
    }
    Art {
        name: "MCShopLamps"
        x: shop.width - width
        y: shop.headerHeight - 4
    }

    Item {
        id: header

        objectName: "header"
        width: shop.width
        height: shop.headerHeight

        ResizableMC {
            mc: "MCHeader"
            x: -12
            width: header.width + 24
            height: header.height
        }

        Row {
            id: heading

            x: 24
            height: header.height - 8
            spacing: 4

            Art {
                name: "MCShopCart"
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 136)
                text: Client.texts.popUpShopTitle
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Theme.title + 4
                })
            }
        }

        Row {
            id: tabs

            x: 282
            y: header.height - 10 - height
            spacing: 8

            ToggleBtnShopChipsSkin {
                objectName: "toggleChips"
                anchors.bottom: parent.bottom
                width: 188
                text: Client.texts.popUpShopTabChips
                checked: shop.tab === 0
                onClicked: shop.popUp.selectTab(0)
            }
            ToggleBtnShopVIPSkin {
                objectName: "toggleVIP"
                anchors.bottom: parent.bottom
                width: 188
                text: Client.texts.popUpShopTabVIP
                checked: shop.tab === 1
                onClicked: shop.popUp.selectTab(1)
            }
            ToggleBtnShopGiftsSkin {
                objectName: "toggleGifts"
                anchors.bottom: parent.bottom
                width: 188
                text: Client.texts.popUpShopTabGifts
                checked: shop.tab === 2
                onClicked: shop.popUp.selectTab(2)
            }
        }

        Rectangle {
            id: balance

            objectName: "balance"
            x: close.x - width - 24
            y: (header.height - 8 - height) / 2
            width: 208
            height: 50
            radius: height / 2
            border.color: "#5FC4D2"
            border.width: 1
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.night
                }
                GradientStop {
                    position: 1
                    color: Theme.navy
                }
            }

            Art {
                name: "MCChipIcon"
                x: -4
                width: 58
                height: 58
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "labelMoney"
                x: 56
                width: parent.width - x - 14
                height: parent.height
                text: shop.popUp && shop.popUp.me ? shop.popUp.amountText(shop.popUp.me.money) : ""
                color: Theme.amount
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Theme.body + 7
                })
            }
        }

        ButtonClosePopUpSkin {
            id: close

            objectName: "buttonClose"
            x: header.width - width - 28
            y: (header.height - 8 - height) / 2
            onClicked: shop.popUp.onClickClose()
        }
    }
}
