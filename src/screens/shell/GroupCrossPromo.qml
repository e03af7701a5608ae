import QtQuick
import Tesselo.Skins

// The promotion of the sibling game over the whole screen: its card, large, which
// opens its store page, and the close button at the card's corner. Enter is the card,
// Escape the close button; the pointer is a hand everywhere on it. k enlarges it from
// the 1280 x 720 layout.
FocusScope {
    id: promo

    property real k: 1

    signal okClicked
    signal cancelClicked

    objectName: "GroupCrossPromo"

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            promo.okClicked();
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            promo.cancelClicked();
            event.accepted = true;
        }
    }
    onVisibleChanged: {
        if (visible)
            forceActiveFocus();
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    SkinButton {
        id: picture

        objectName: "picture"
        anchors.centerIn: parent
        width: 450 * promo.k
        height: 350 * promo.k
        hoverEnabled: true
        onClicked: promo.okClicked()

        background: Art {
            name: "MCTambloBtn"
            scale: picture.baseState === "down" ? 0.97 : 1

            // The card's band, as the lobby's cards have it: 89 to 123 of 140.
            Label {
                x: parent.width * 12 / 180
                y: parent.height * 89 / 140
                width: parent.width * 156 / 180
                height: parent.height * 34 / 140
                text: Client.texts.buttonPlay
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Math.max(1, Math.round(Theme.title * promo.k))
                })
            }
        }
    }

    ButtonClosePopUpSkin {
        objectName: "buttonClose"
        x: picture.x + picture.width - width * 0.6
        y: picture.y - height * 0.4
        scale: promo.k
        onClicked: promo.cancelClicked()
    }
}
