import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// A recipient who is a player: the slot's frame, gold-rimmed while hovered or chosen,
// the player's framed picture and name; a chosen slot wears the check.
Item {
    id: slot

    property QtObject entry: null
    property bool selected: false
    readonly property QtObject user: entry ? entry.userInfo : null
    readonly property bool lit: selected || area.containsMouse

    signal tapped


    // Each look's art is made the first time it shows and kept.
    StatePiece {
        anchors.fill: parent
        shown: !slot.lit
        stretched: "MCShopGiftsUser"
    }
    StatePiece {
        anchors.fill: parent
        shown: slot.lit
        stretched: "MCShopGiftsUserSelected"
    }
    GAvatar {
        objectName: "image"
        x: (slot.width - width) / 2
        y: 12
        width: 76
        height: 76
        source: slot.user ? slot.user.photo : ""
    }
    Label {
        objectName: "labelName"
        x: 8
        y: 92
        width: slot.width - 16
        height: 26
        text: slot.user ? slot.user.name : ""
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.caption
        })
    }
    Art {
        objectName: "check"
        visible: slot.selected
        name: "check"
        x: slot.width - width - 4
        y: 2
        width: 36
        height: 36
    }

    // Above the picture, whose own taps would hide the slot's.
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: slot.tapped()
    }
}
