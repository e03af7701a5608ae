import QtQuick
import Tesselo.Skins

// The look of both message boxes: the brass-rimmed panel under the berry ribbon with
// the title, the text in a dark well between the side pictures, the Cancel and OK
// buttons, and the round close button at the corner. It is laid out in the pop-up's
// own units, u pixels each, so that its art is drawn at the size it is shown; it
// reports its size in those units. It shows what it is given and reports taps and
// keys; the rules are the box's.
Item {
    id: box

    // Pixels per unit of the pop-up.
    property real u: 1
    property string title
    property string text
    property string labelOk
    property string labelCancel
    property bool showClose: true
    // Art names of the side pictures; iconPicture is an address loaded after imageLeft.
    property string imageTop
    property string imageLeft
    property string imageRight
    property string imageBottom
    property string iconPicture
    property int fontSize: 18
    property string textAlign: "left"
    property int color: 0xFFFFFF

    readonly property bool hasTop: imageTop.length > 0
    readonly property bool hasLeft: imageLeft.length > 0 || iconPicture.length > 0
    readonly property bool hasRight: imageRight.length > 0
    readonly property bool hasBottom: imageBottom.length > 0
    readonly property bool hasButtons: labelOk.length > 0 || labelCancel.length > 0

    // The size in units, for the queue that centres the box.
    readonly property real unitWidth: boxWidth
    readonly property real unitHeight: height / u

    // Units.
    readonly property real boxWidth: 300
    readonly property real padding: 20
    readonly property real ribbonHeight: 46
    readonly property real buttonHeight: 46
    readonly property real gap: 12
    // The smallest body text that still reads on a phone.
    readonly property int minimumFontSize: 14
    // The tallest the text may grow before it shrinks to fit.
    readonly property real maximumTextHeight: 250
    readonly property real iconSize: 64

    signal okClicked
    signal cancelClicked
    signal bodyClicked
    signal keyPressed(int charCode)

    width: boxWidth * u
    height: panel.y + panel.height
    focus: true

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            box.keyPressed(13);
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            box.keyPressed(27);
            event.accepted = true;
        }
    }

    // Pop-ups grow into place.
    transformOrigin: Item.Center
    NumberAnimation on scale {
        from: 0.9
        to: 1
        duration: Theme.popUpTime
        easing.type: Easing.OutBack
    }

    component TealButton: SkinButton {
        id: teal

        property int fontSize: Theme.button

        leftPadding: 20
        rightPadding: 20
        topPadding: 4
        bottomPadding: 10
        background: FaceRect {
            topColor: teal.baseState === "over" ? "#7FD6E2" : "#5CC3D2"
            middleColor: teal.baseState === "over" ? "#2FA3B6" : Theme.lagoon
            bottomColor: "#17707F"
            lipColor: "#0E4F5C"
            outlineColor: Theme.night
            gloss: teal.baseState !== "down"
            lipHeight: teal.baseState === "down" ? 2 : 6
        }
        contentItem: Label {
            text: teal.text
            shade: "#0B3B45"
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: teal.fontSize
            })
        }
    }

    Item {
        id: panel

        readonly property real bodyTop: (box.ribbonHeight / 2 + 10) * box.u
        readonly property real gap: box.gap * box.u

        y: box.ribbonHeight / 2 * box.u
        width: box.width
        height: buttons.y + buttons.height + box.padding * box.u

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpBg"
        }

        // The body: a tap on it is the box's to judge.
        MouseArea {
            objectName: "group"
            x: box.padding * box.u
            y: panel.bodyTop
            width: panel.width - 2 * x
            height: middle.y + middle.height - y
            onClicked: box.bodyClicked()
        }

        Item {
            id: groupTop

            objectName: "groupTop"
            visible: box.hasTop
            x: box.padding * box.u
            y: panel.bodyTop
            width: panel.width - 2 * x
            height: box.hasTop ? box.iconSize * box.u : 0

            Art {
                anchors.centerIn: parent
                width: box.iconSize * box.u
                height: width
                name: box.imageTop
            }
        }

        Item {
            id: middle

            readonly property real inset: 12 * box.u

            x: box.padding * box.u
            y: groupTop.y + groupTop.height + (box.hasTop ? panel.gap : 0)
            width: panel.width - 2 * x
            height: Math.max(textArea.height, left.height, right.height) + 2 * inset

            ResizableMC {
                anchors.fill: parent
                mc: "MCWell"
            }

            Item {
                id: left

                readonly property bool hasArt: box.imageLeft.length > 0
                readonly property bool hasPicture: box.iconPicture.length > 0

                objectName: "groupLeft"
                visible: box.hasLeft
                x: middle.inset
                y: (middle.height - height) / 2
                width: box.hasLeft ? Math.max(art.width, picture.width) : 0
                height: box.hasLeft ? picture.y + picture.height : 0

                Art {
                    id: art

                    visible: left.hasArt
                    width: left.hasArt ? box.iconSize * box.u : 0
                    height: width
                    name: box.imageLeft
                }
                // A picture from the server, after the art: at most 256 units a side.
                Image {
                    id: picture

                    visible: left.hasPicture
                    y: art.height + (left.hasArt && left.hasPicture ? 4 * box.u : 0)
                    width: left.hasPicture ? Math.min(256, implicitWidth > 0 ? implicitWidth : box.iconSize) * box.u : 0
                    height: left.hasPicture ? Math.min(256, implicitHeight > 0 ? implicitHeight : box.iconSize) * box.u : 0
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    asynchronous: true
                    source: box.iconPicture
                }
            }

            Text {
                id: textArea

                objectName: "labelText"
                x: box.hasLeft ? left.x + left.width + panel.gap : middle.inset
                y: (middle.height - height) / 2
                width: (box.hasRight ? right.x - panel.gap : middle.width - middle.inset) - x
                height: Math.min(implicitHeight, box.maximumTextHeight * box.u)
                text: box.text
                color: "#" + ("000000" + (box.color & 0xFFFFFF).toString(16)).slice(-6)
                wrapMode: Text.Wrap
                fontSizeMode: Text.VerticalFit
                minimumPixelSize: Math.round(10 * box.u)
                elide: Text.ElideRight
                horizontalAlignment: box.textAlign === "center" ? Text.AlignHCenter : box.textAlign === "right" ? Text.AlignRight : Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Bold,
                    pixelSize: Math.round(Math.max(box.fontSize, box.minimumFontSize) * box.u)
                })
            }

            Item {
                id: right

                objectName: "groupRight"
                visible: box.hasRight
                x: middle.width - middle.inset - width
                y: (middle.height - height) / 2
                width: box.hasRight ? box.iconSize * box.u : 0
                height: width

                Art {
                    anchors.fill: parent
                    name: box.imageRight
                }
            }
        }

        Item {
            id: groupBottom

            objectName: "groupBottom"
            visible: box.hasBottom
            x: box.padding * box.u
            y: middle.y + middle.height + (box.hasBottom ? panel.gap : 0)
            width: panel.width - 2 * x
            height: box.hasBottom ? box.iconSize * box.u : 0

            Art {
                anchors.centerIn: parent
                width: box.iconSize * box.u
                height: width
                name: box.imageBottom
            }
        }

        Item {
            id: buttons

            readonly property bool hasCancel: box.labelCancel.length > 0
            readonly property bool hasOk: box.labelOk.length > 0
            readonly property real buttonWidth: hasCancel && hasOk ? (width - panel.gap) / 2 : width * 0.55

            x: box.padding * box.u
            y: groupBottom.y + groupBottom.height + (box.hasButtons ? panel.gap : 0)
            width: panel.width - 2 * x
            height: box.hasButtons ? box.buttonHeight * box.u : 0
            visible: box.hasButtons

            TealButton {
                objectName: "buttonCancel"
                visible: buttons.hasCancel
                x: buttons.hasOk ? 0 : (buttons.width - width) / 2
                width: buttons.buttonWidth
                height: buttons.height
                fontSize: Math.round(21 * box.u)
                text: box.labelCancel
                onClicked: box.cancelClicked()
            }
            ButtonGreenSkin {
                objectName: "buttonOk"
                visible: buttons.hasOk
                x: buttons.width - width - (buttons.hasCancel ? 0 : (buttons.width - width) / 2)
                width: buttons.buttonWidth
                height: buttons.height
                fontSize: Math.round(21 * box.u)
                text: box.labelOk
                onClicked: box.okClicked()
            }
        }
    }

    Item {
        id: ribbon

        visible: box.title.length > 0
        width: Math.min(box.width - 64 * box.u, Math.max(180 * box.u, heading.implicitWidth + 96 * box.u))
        height: box.ribbonHeight * box.u
        x: (box.width - width) / 2

        ResizableMC {
            anchors.fill: parent
            mc: "MCPopUpRibbon"
        }
        Label {
            id: heading

            objectName: "labelTitle"
            // The ribbon's face: between its tails, above its fold.
            x: 36 * box.u
            width: ribbon.width - 72 * box.u
            height: ribbon.height * 0.8
            text: box.title
            shade: "#560C1E"
            // Long titles, in long languages, shrink before they are cut.
            minimumScale: 0.45
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: Math.round(27 * box.u)
            })
        }
    }

    ButtonClosePopUpSkin {
        objectName: "buttonClose"
        visible: box.showClose
        x: box.width - width * 0.7
        y: panel.y - height * 0.3
        onClicked: box.cancelClicked()
    }
}
