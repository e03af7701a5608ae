import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import "parts"

// A gift that came, in Russian, whose words run longest: the texts are those of the
// Russian language file.
NoticeSheet {
    Component.onCompleted: {
        const texts = Client.texts;
        texts.buttonPostWall = "Поделиться";
        texts.popUpGiftReceivedButtonMakeGift = "Подарить в ответ";
    }

    GroupGiftReceived {
        anchors.centerIn: parent
        popUp: GiftSample {
            title: "Вам подарок"
            name: "Александра Константинопольская"
            productDescription: "Букет роз"
            text: "Подарок от игрока Александра Константинопольская: Букет роз"
        }
    }
}
