import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// An incoming challenge: play it, refuse it, or answer with another stake.
DuelFrame {
    id: request

    objectName: "GroupDuelRequest"
    closeEnabled: popUp.buttonsEnabled
    onCloseClicked: popUp.refuse()

    buttons: [
        DuelButton {
            objectName: "buttonAccept"
            u: request.u
            main: true
            units: 150
            text: Client.texts.popUpDuelRequestButtonAccept
            enabled: request.popUp.buttonsEnabled
            onClicked: request.popUp.accept()
        },
        DuelButton {
            objectName: "buttonChangeBet"
            u: request.u
            units: 150
            text: Client.texts.popUpDuelRequestButtonChangeBet
            enabled: request.popUp.buttonsEnabled
            onClicked: request.popUp.onClickButtonChangeBet()
        },
        DuelButton {
            objectName: "buttonRefuse"
            u: request.u
            units: 130
            text: Client.texts.popUpDuelRequestButtonRefuse
            enabled: request.popUp.buttonsEnabled
            onClicked: request.popUp.refuse()
        }
    ]
}
