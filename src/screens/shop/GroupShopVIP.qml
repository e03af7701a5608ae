pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The VIP tab: on the left a panel that says what VIP status is and lists its four
// benefits, with the time left of a running status; on the right the VIP products.
Item {
    id: tab

    property QtObject popUp: null
    readonly property QtObject products: popUp ? popUp.products : null
    readonly property string label: Client.texts.popUpShopTabVIP

    objectName: "GroupShopVIP"

    Item {
        id: panel

        x: 40
        y: 16
        width: 600
        height: tab.height - 40

        ResizableMC {
            mc: "MCShopBuyChipsItemPlum"
            anchors.fill: parent
        }

        Row {
            objectName: "headline"
            x: 36
            y: 28
            spacing: 12

            Art {
                name: "MCVipBigger"
                anchors.verticalCenter: parent.verticalCenter
                width: 78
                height: 78
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: Client.texts.popUpShopVipText1
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Theme.hero - 6
                })
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: Client.texts.popUpShopVipText2
                color: Theme.gold
                shade: Theme.goldOutline
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Theme.hero - 6
                })
            }
        }

        Column {
            x: 40
            y: 130
            width: panel.width - 80
            spacing: 14

            Label {
                width: parent.width
                height: 54
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                text: Client.texts.popUpShopVipText3
                color: Theme.mist
                font: Qt.font({
                    family: Theme.familyCond,
                    weight: Font.Bold,
                    pixelSize: Theme.body
                })
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: Client.texts.popUpShopVipText4
                color: Theme.goldLight
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Theme.body + 2
                })
            }
            GroupCheckText {
                text: Client.texts.popUpShopVipText5
            }
            GroupCheckText {
                text: Client.texts.popUpShopVipText6
            }
            GroupCheckText {
                text: Client.texts.popUpShopVipText7
            }
            GroupCheckText {
                text: Client.texts.popUpShopVipText8
            }
        }

        Label {
            objectName: "labelVIPTime"
            visible: text.length > 0
            x: 40
            y: panel.height - 70
            width: panel.width - 80
            height: 36
            text: tab.popUp ? tab.popUp.vipTimeText : ""
            color: Theme.gold
            shade: Theme.goldOutline
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: Theme.body + 2
            })
        }
    }

    ListView {
        id: list

        objectName: "list"
        x: panel.x + panel.width + 24
        y: 24
        width: tab.width - x - 40
        height: tab.height - y - 20
        spacing: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: tab.products ? tab.products.acVIP : null
        currentIndex: -1
        onCurrentIndexChanged: if (currentIndex >= 0)
            tab.popUp.selectRow()

        delegate: ItemRendererListVIPs {
            required property int index
            required property QtObject modelData

            objectName: String(index)
            width: list.width
            popUp: tab.popUp
            product: modelData
            row: index
            onTapped: list.currentIndex = index
        }
    }
}
