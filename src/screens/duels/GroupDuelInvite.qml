import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The challenge: the stake on the stepper under the text, the other player's chips
// when they are known, and the invite button.
DuelFrame {
    id: invite

    objectName: "GroupDuelInvite"
    panelHeight: 312
    wellHeight: 76
    closeEnabled: popUp.buttonsEnabled
    onCloseClicked: popUp.onClickClose()

    GroupPlusMinus {
        id: plusMinus

        objectName: "plusMinus"
        anchors.horizontalCenter: parent.horizontalCenter
        y: invite.px(4)
        // Drawn at its own size, then brought to the pop-up's.
        scale: invite.u
        transformOrigin: Item.Top
        dataProvider: invite.popUp.acBetsLabels
        selectedIndex: invite.popUp.selectedIndex
        enabled: invite.popUp.buttonsEnabled
        onSelectedIndexChanged: invite.popUp.selectedIndex = selectedIndex
    }
    Text {
        objectName: "labelOpponentChips"
        visible: invite.popUp.opponentChipsKnown
        y: plusMinus.y + plusMinus.height * invite.u + invite.px(6)
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: invite.popUp.opponentChips
        color: Theme.mist
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: invite.px(Theme.caption)
        })
    }

    buttons: [
        DuelButton {
            objectName: "buttonInvite"
            u: invite.u
            main: true
            units: 200
            text: Client.texts.popUpDuelInviteButtonInvite
            enabled: invite.popUp.buttonsEnabled
            onClicked: invite.popUp.invite()
        }
    ]
}
