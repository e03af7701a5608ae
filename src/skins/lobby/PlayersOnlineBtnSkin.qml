import QtQuick
import Tesselo.Skins

// The players-online display of the lobby bar. The lobby binds playersOnline to the
// count the server last sent.
PictureButton {
    id: control

    property int playersOnline: 0

    art: "MCPlayersOnlineBtn"
    showsText: false

    Row {
        x: 42
        y: 3
        height: 34

        Label {
            width: 184
            height: parent.height
            text: BarText.playersOnline(Client.texts.labelPlayersOnline, control.playersOnline)
            font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: Theme.body })
            horizontalAlignment: Text.AlignLeft
        }
    }
}
