import QtQuick
import Tesselo.Screens
import "parts"

// A cake sent to a player with a long name.
NoticeSheet {
    GroupGiftPurchased {
        anchors.centerIn: parent
        popUp: GiftSample {
            title: "Gifts"
            name: "Maximiliana Esperanza de la Cruz"
            photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png"
            productDescription: "Birthday cake"
            picture: "http://127.0.0.1:8180/domino/assets/profile/cake.svg"
            text: "You sent Birthday cake to Maximiliana Esperanza de la Cruz"
        }
    }
}
