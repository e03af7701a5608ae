import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// A slot without a player: the slot's frame with one of the player's invitable
// friends, the next one every minute, and the invitation sign; a tap opens the
// invitations.
Item {
    id: slot

    property QtObject entry: null
    property bool selected: false
    readonly property QtObject shownFriend: card.shown

    signal tapped
    signal invite

    TopInviteCard {
        id: card
    }


    ResizableMC {
        mc: "MCShopGiftsUser"
        anchors.fill: parent
    }
    GAvatar {
        objectName: "image"
        visible: slot.shownFriend !== null
        x: (slot.width - width) / 2
        y: 12
        width: 76
        height: 76
        source: slot.shownFriend ? slot.shownFriend.photo : ""
    }
    Art {
        name: "MCItemTableInviteFriend"
        x: slot.shownFriend ? slot.width - width - 8 : (slot.width - width) / 2
        y: slot.shownFriend ? 58 : 22
        width: slot.shownFriend ? 36 : 64
        height: slot.shownFriend ? 36 : 64
    }
    Label {
        objectName: "labelInviteFriend"
        x: 8
        y: 92
        width: slot.width - 16
        height: 26
        text: Client.texts.buttonInviteFriend
        color: Theme.mist
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.caption
        })
    }

    // Above the picture, whose own taps would hide the slot's.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            slot.tapped();
            slot.invite();
        }
    }
}
