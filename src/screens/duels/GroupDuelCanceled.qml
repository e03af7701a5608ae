import QtQuick
import Tesselo.Screens

// The note that the challenger withdrew, with its Close button.
DuelFrame {
    id: note

    objectName: "GroupDuelCanceled"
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
