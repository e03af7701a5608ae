import QtQuick
import QtQuick.Layouts
import Tesselo.Skins

// The lobby's VIP button: the lit art while the player is VIP, the dimmed one
// otherwise, never both; beside the crown the VIP wording, the time left while VIP and
// the host's text, one above the other in what room there is.
PictureButton {
    id: control

    property var userInfo: Client.lobby.userInfo
    property bool vip: userInfo ? userInfo.vip : false
    // Milliseconds of VIP left.
    property real timeVIP: userInfo ? userInfo.timeVIP : 0

    component Line: Label {
        property bool main: false

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: main ? 3 : 2
        visible: text.length > 0
        font: Qt.font({
            family: main ? Theme.family : Theme.familyCond,
            weight: main ? Font.Black : Font.Bold,
            pixelSize: main ? Theme.button : Theme.body
        })
        color: Theme.textOnGold
        outlined: false
    }

    art: vip ? "MCVIPBtn" : "MCVIPBtnDisabled"
    showsText: false

    ColumnLayout {
        x: 64
        y: 6
        width: 100
        height: 42
        spacing: 0

        Line {
            objectName: "vipWording"
            main: control.text.length === 0
            text: control.vip ? Client.texts.buttonYouAreVIP : Client.texts.buttonBuyVIP
        }

        Line {
            objectName: "vipTimeLeft"
            text: control.vip ? BarText.timeLeft(control.timeVIP, Client.texts.labelNumDays) : ""
        }

        Line {
            main: true
            z: 1
            text: control.text
        }
    }
}
