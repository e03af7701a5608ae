import QtQuick
import Tesselo.Screens

// The note that the challenge was refused or no longer stands, with its Close button.
DuelFrame {
    id: note

    objectName: "GroupDuelRefuse"
    onCloseClicked: popUp.onClickClose()

    buttons: [
        DuelButton {
            objectName: "buttonOk"
            u: note.u
            units: 160
            text: note.popUp.buttonText
            onClicked: note.popUp.onClickButton()
        }
    ]
}
