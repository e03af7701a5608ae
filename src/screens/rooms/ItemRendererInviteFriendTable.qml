import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The invitation among the tables, on a teal card: an invitable friend's picture and
// name, the label and the envelope. The friend changes every thirty seconds; a tap on
// the row while one is shown sends that friend the network's own invitation.
TableRow {
    id: row

    readonly property QtObject shownFriend: cell.shown

    onTapped: cell.invite()

    InviteFriendCell {
        id: cell
    }

    RowFrame {
        anchors.fill: parent
        padding: 0
        teal: true
    }

    RoomsAvatar {
        objectName: "image"
        visible: row.shownFriend !== null
        u: row.u
        x: row.px(7)
        y: row.px(5)
        user: row.shownFriend
        friend: true
    }

    Label {
        objectName: "labelName"
        x: row.px(60)
        y: row.px(8)
        width: row.px(120)
        height: row.px(20)
        horizontalAlignment: Text.AlignLeft
        text: row.shownFriend ? row.shownFriend.name : ""
        shade: "#0B3B45"
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: row.px(row.nameSize)
        })
    }
    Label {
        objectName: "label"
        x: row.shownFriend ? row.px(60) : row.px(16)
        y: row.shownFriend ? row.px(29) : row.px(17)
        width: row.px(120)
        height: row.px(20)
        horizontalAlignment: Text.AlignLeft
        text: Client.texts.buttonInviteFriend
        color: Theme.mist
        shade: "#0B3B45"
        font: Qt.font({
            family: Theme.family,
            weight: Font.Bold,
            // Alone on the card, the label takes the name's size.
            pixelSize: row.px(row.shownFriend ? row.captionSize : row.nameSize)
        })
    }

    Art {
        name: "MCItemTableInviteFriend"
        x: row.width - width - row.px(14)
        y: row.px(4)
        width: row.px(46)
        height: width
    }
}
