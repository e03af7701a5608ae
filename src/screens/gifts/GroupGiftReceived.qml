import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// A gift that came: the giver, the gift, and a way to give one back.
GiftFrame {
    id: received

    objectName: "GroupGiftReceived"

    ButtonOrangeSkin {
        objectName: "buttonMakeGift"
        width: received.px(210)
        height: received.px(50)
        fontSize: received.px(21)
        text: Client.texts.popUpGiftReceivedButtonMakeGift
        onClicked: received.popUp.onClickMakeGift()
    }
}
