import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The offer to become VIP: the message box's brass-rimmed panel under the berry ribbon
// with the offer's title, the chest of chips with its crown in warm rays on the left
// under a gold "premium" tag, the two promises in dark wells on the right, each with its
// icon, and the big orange button along the foot; the round close button at the corner.
// It is laid out in the pop-up's own units, u pixels each, and reports its size in
// those units. Every tap and key goes to the pop-up.
Item {
    id: offer

    required property var popUp

    readonly property real u: popUp.scale
    readonly property real panelWidth: 600
    readonly property real panelHeight: 340
    readonly property real ribbonHeight: 46

    function px(units) {
        return Math.round(units * u);
    }

    // One promise of the offer: its icon and its line in a dark well.
    component Promise: Item {
        id: promise

        property string icon
        property string line
        property string labelName
        property real u: 1

        width: parent ? parent.width : 0
        height: Math.round(84 * u)

        ResizableMC {
            anchors.fill: parent
            mc: "MCWell"
        }
        Art {
            x: Math.round(12 * promise.u)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(56 * promise.u)
            height: width
            name: promise.icon
        }
        Label {
            objectName: promise.labelName
            x: Math.round(80 * promise.u)
            width: promise.width - x - Math.round(12 * promise.u)
            height: promise.height - Math.round(6 * promise.u)
            text: promise.line
            color: Theme.amount
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            minimumScale: 0.55
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: Math.round(24 * promise.u) })
        }
    }

    objectName: "GBannerVIP"
    width: px(panelWidth)
    height: px(ribbonHeight / 2 + panelHeight)
    focus: true
    visible: popUp.visible

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            offer.popUp.key(13);
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            offer.popUp.key(27);
            event.accepted = true;
        }
    }

    Binding {
        target: offer.popUp
        property: "width"
        value: offer.panelWidth
    }
    Binding {
        target: offer.popUp
        property: "height"
        value: offer.ribbonHeight / 2 + offer.panelHeight
    }

    transformOrigin: Item.Center
    NumberAnimation on scale {
        from: 0.9
        to: 1
        duration: Theme.popUpTime
        easing.type: Easing.OutBack
    }

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: panel

        y: offer.px(offer.ribbonHeight / 2)
        width: offer.width
        height: offer.px(offer.panelHeight)

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpBg"
        }

        Art {
            anchors.centerIn: picture
            width: offer.px(280)
            height: width
            name: "MCRays"
        }
        Art {
            id: picture

            objectName: "imageOffer"
            x: offer.px(36)
            y: offer.px(50)
            width: offer.px(220)
            height: offer.px(184)
            name: "MCBannerVIPImage"
        }

        Item {
            id: tag

            x: picture.x + offer.px(8)
            y: offer.px(34)
            width: Math.max(offer.px(110), premium.implicitWidth + offer.px(28))
            height: offer.px(32)
            rotation: -8

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: offer.px(3)
                radius: offer.px(Theme.radiusTag)
                color: Theme.goldOutline
            }
            Rectangle {
                anchors.fill: parent
                anchors.bottomMargin: offer.px(3)
                radius: offer.px(Theme.radiusTag)
                border.color: Theme.goldOutline
                border.width: Math.max(1, offer.px(1.5))
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Theme.goldLight
                    }
                    GradientStop {
                        position: 0.5
                        color: Theme.gold
                    }
                    GradientStop {
                        position: 1
                        color: "#E8900C"
                    }
                }
            }
            Label {
                id: premium

                objectName: "labelPremium"
                anchors.fill: parent
                anchors.bottomMargin: offer.px(3)
                text: Client.texts.offerVIPPremium
                color: Theme.textOnGold
                outlined: false
                font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: offer.px(Theme.caption) })
            }
        }

        Column {
            x: offer.px(280)
            y: offer.px(48)
            width: panel.width - x - offer.px(32)
            spacing: offer.px(14)

            Promise {
                u: offer.u
                icon: "MCChipIcon"
                line: Client.texts.offerVIPLeft
                labelName: "labelLeft"
            }
            Promise {
                u: offer.u
                icon: "MCIconVIP"
                line: Client.texts.offerVIPRight
                labelName: "labelRight"
            }
        }

        ButtonOrangeBigSkin {
            objectName: "buttonOk"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - height - offer.px(24)
            width: offer.px(260)
            height: offer.px(64)
            fontSize: offer.px(Theme.card)
            text: Client.texts.offerVIPOK
            onClicked: offer.popUp.onClickOk()
        }
    }

    Item {
        id: ribbon

        width: Math.min(offer.width - offer.px(64), Math.max(offer.px(240), heading.implicitWidth + offer.px(96)))
        height: offer.px(offer.ribbonHeight)
        x: (offer.width - width) / 2

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpRibbon"
        }
        Label {
            id: heading

            objectName: "labelTitle"
            x: offer.px(36)
            width: ribbon.width - offer.px(72)
            height: ribbon.height * 0.8
            text: Client.texts.offerVIPText
            shade: "#560C1E"
            minimumScale: 0.45
            font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: offer.px(25) })
        }
    }

    ButtonClosePopUpSkin {
        objectName: "buttonClose"
        x: offer.width - width * 0.7
        y: panel.y - height * 0.3
        onClicked: offer.popUp.onClickClose()
    }
}
