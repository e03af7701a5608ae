import QtQuick
import Tesselo.Skins

// The lobby's chips button: the own balance between the chip and the plus.
PictureButton {
    id: control

    property var userInfo: Client.lobby.userInfo
    property int money: userInfo ? userInfo.money : 0

    art: "MCChipsBtn"
    showsText: false

    Row {
        x: 62
        y: 4
        height: 46

        Label {
            width: 168
            height: parent.height
            text: BarText.amount(control.money)
            font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: Theme.card })
            color: Theme.amount
        }
    }
}
