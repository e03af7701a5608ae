pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The frame of the tournament's result and leader pop-ups: the message box's panel
// under the berry ribbon with the title, a picture on the left, the text lines in a
// dark well on the right, the three leaders' pictures when the pop-up shows them, the
// OK button along the foot and the round close button at the corner. It is laid out
// in the pop-up's own units, u pixels each, and reports its size in those units.
// Every tap and key goes to the pop-up.
Item {
    id: frame

    required property var popUp
    property string picture
    property bool showsLeaders: false
    readonly property real u: popUp.scale
    readonly property real panelWidth: 560
    readonly property real panelHeight: frame.showsLeaders ? 360 : 280
    readonly property real ribbonHeight: 46
    readonly property real wellTop: 44
    readonly property real wellHeight: 150

    function px(units) {
        return Math.round(units * u);
    }

    width: px(panelWidth)
    height: px(ribbonHeight / 2 + panelHeight)
    focus: true
    visible: popUp.visible

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            frame.popUp.key(13);
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            frame.popUp.key(27);
            event.accepted = true;
        }
    }

    Binding {
        target: frame.popUp
        property: "width"
        value: frame.panelWidth
    }
    Binding {
        target: frame.popUp
        property: "height"
        value: frame.ribbonHeight / 2 + frame.panelHeight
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

        y: frame.px(frame.ribbonHeight / 2)
        width: frame.width
        height: frame.px(frame.panelHeight)

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpBg"
        }

        Art {
            objectName: "imageBg"
            name: frame.picture
            x: frame.px(30)
            y: frame.px(frame.wellTop + frame.wellHeight / 2) - height / 2
            width: frame.px(130)
            height: frame.px(130)
        }

        Item {
            id: well

            x: frame.px(180)
            y: frame.px(frame.wellTop)
            width: panel.width - x - frame.px(30)
            height: frame.px(frame.wellHeight)

            ResizableMC {
                anchors.fill: parent
                mc: "MCWell"
            }

            Column {
                x: frame.px(14)
                width: well.width - 2 * x
                anchors.verticalCenter: parent.verticalCenter
                spacing: frame.px(6)

                Repeater {
                    model: [frame.popUp.text, frame.popUp.text2, frame.popUp.text3]

                    Label {
                        required property int index
                        required property string modelData

                        objectName: "label" + (index + 1)
                        visible: modelData.length > 0
                        width: parent.width
                        height: implicitHeight
                        text: modelData
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        color: index === 0 ? Theme.textOnDark : Theme.amount
                        font: Qt.font({
                            family: Theme.familyCond,
                            weight: Font.Bold,
                            pixelSize: frame.px(index === 0 ? 20 : 18)
                        })
                    }
                }
            }
        }

        Row {
            objectName: "leaders"
            visible: frame.showsLeaders
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.px(frame.wellTop + frame.wellHeight + 12)
            spacing: frame.px(28)

            Repeater {
                model: [frame.popUp.leader1, frame.popUp.leader2, frame.popUp.leader3]

                Item {
                    id: leader

                    required property int index
                    required property var modelData

                    width: frame.px(76)
                    height: frame.px(76)

                    GAvatar {
                        objectName: "imageTop" + (leader.index + 1)
                        anchors.fill: parent
                        source: leader.modelData ? leader.modelData.photo : ""
                        onClicked: frame.popUp.onClickAvatar(leader.index + 1)
                    }
                    Art {
                        name: "MCMedal" + (leader.index + 1)
                        x: -frame.px(10)
                        y: -frame.px(8)
                        width: frame.px(28)
                        height: frame.px(33)
                    }
                }
            }
        }

        ButtonGreenSkin {
            objectName: "buttonOk"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.height - height - frame.px(22)
            width: frame.px(170)
            height: frame.px(44)
            fontSize: frame.px(20)
            text: Client.texts.buttonOk
            onClicked: frame.popUp.onClickOk()
        }
    }

    Item {
        id: ribbon

        width: Math.min(frame.width - frame.px(64), Math.max(frame.px(220), heading.implicitWidth + frame.px(96)))
        height: frame.px(frame.ribbonHeight)
        x: (frame.width - width) / 2

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpRibbon"
        }
        Label {
            id: heading

            objectName: "labelTitle"
            x: frame.px(36)
            width: ribbon.width - frame.px(72)
            height: ribbon.height * 0.8
            text: frame.popUp.title
            shade: "#560C1E"
            minimumScale: 0.45
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: frame.px(25)
            })
        }
    }

    ButtonClosePopUpSkin {
        objectName: "buttonClose"
        x: frame.width - width * 0.7
        y: panel.y - height * 0.3
        onClicked: frame.popUp.onClickClose()
    }
}
