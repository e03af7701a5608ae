import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The wait for the answer, with the button that withdraws the challenge.
DuelFrame {
    id: waiting

    objectName: "GroupDuelWaiting"
    onCloseClicked: popUp.onClickCancel()

    buttons: [
        DuelButton {
            objectName: "buttonCancel"
            u: waiting.u
            units: 180
            text: Client.texts.popUpDuelWaitingButtonCancel
            onClicked: waiting.popUp.onClickCancel()
        }
    ]
}
