import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// A row without a player: a teal card that shows one of the player's invitable
// friends, the next one every minute, and opens the invitation for that friend when
// tapped. It does not read its row.
Item {
    id: row

    property QtObject entry: null
    property bool own: false
    readonly property QtObject shownFriend: card.shown

    signal tapped

    implicitHeight: 76

    TopInviteCard {
        id: card
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            row.tapped();
            card.invite();
        }
    }

    RowFrame {
        anchors.fill: parent
        padding: 0
        teal: true
    }

    GAvatarGreen {
        objectName: "image"
        visible: row.shownFriend !== null
        x: 66
        y: (row.height - 6 - height) / 2
        width: 58
        height: 58
        userInfo: row.shownFriend
        source: row.shownFriend ? row.shownFriend.photo : ""
    }
    Label {
        objectName: "labelName"
        visible: row.shownFriend !== null
        x: 136
        y: 8
        width: row.width - x - 90
        height: 28
        horizontalAlignment: Text.AlignLeft
        text: row.shownFriend ? row.shownFriend.name : ""
        shade: "#0B3B45"
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.body
        })
    }
    Label {
        objectName: "labelInviteFriend"
        x: row.shownFriend ? 136 : 24
        y: row.shownFriend ? 36 : 0
        width: row.width - x - 90
        height: row.shownFriend ? 26 : row.height - 6
        horizontalAlignment: Text.AlignLeft
        text: Client.texts.buttonInviteFriend
        color: Theme.mist
        shade: "#0B3B45"
        font: Qt.font({
            family: Theme.family,
            weight: Font.Bold,
            pixelSize: row.shownFriend ? Theme.caption : Theme.body
        })
    }
    Art {
        name: "MCItemTableInviteFriend"
        x: row.width - width - 16
        y: (row.height - 6 - height) / 2
        width: 52
        height: 52
    }
}
