import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// A gift note over the game screen: the gift in its gold frame at the left, the note's
// title and text beside it, the other player's picture at the right, on a rimmed navy
// card. The host gives the note and places the card; a tappable note shows the hand
// cursor and hands the tap to the note.
Item {
    id: card

    property var note: null

    objectName: "GiftNote"
    visible: note !== null
    width: 400
    height: 104

    Rectangle {
        x: 4
        y: 6
        width: parent.width
        height: parent.height
        radius: 20
        color: "#55071E2E"
    }
    Rectangle {
        anchors.fill: parent
        radius: 20
        border.color: Theme.goldOutline
        border.width: 3
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.teal
            }
            GradientStop {
                position: 1
                color: Theme.navy
            }
        }
        Rectangle {
            x: 6
            y: 4
            width: parent.width - 12
            height: 2
            radius: 1
            color: "#5578C8D6"
        }
    }

    Art {
        anchors.centerIn: giftPicture
        width: 60
        height: 60
        visible: !giftPicture.image.ready
        name: "MCIconGift"
    }
    FramedAvatar {
        id: giftPicture

        objectName: "imageGift"
        x: 12
        y: (card.height - height) / 2
        width: 80
        height: 80
        frame: "MCAvatarBgGold"
        circle: Qt.rect(7.75, 7.75, 67, 67)
        address: card.note ? card.note.picture : ""
    }

    Column {
        x: 104
        width: avatar.x - x - 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            objectName: "labelTitle"
            width: parent.width
            height: 26
            horizontalAlignment: Text.AlignLeft
            text: card.note ? card.note.title : ""
            color: Theme.amount
            shade: "#3A1E08"
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: 20
            })
        }
        Label {
            objectName: "labelText"
            width: parent.width
            height: 46
            horizontalAlignment: Text.AlignLeft
            text: card.note ? card.note.text : ""
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: 17
            })
        }
    }

    GAvatar {
        id: avatar

        objectName: "avatar"
        x: card.width - width - 12
        y: (card.height - height) / 2
        width: 64
        height: 64
        source: card.note && card.note.userInfo ? card.note.userInfo.photo : ""
    }

    MouseArea {
        anchors.fill: parent
        enabled: card.note !== null && card.note.tappable
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: card.note.onClick()
    }
}
