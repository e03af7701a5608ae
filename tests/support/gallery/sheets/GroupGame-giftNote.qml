import QtQuick
import Tesselo.Screens
import "parts"

// A match with the note of a gift that came in its layer, and below it, for its look,
// the note of a gift that went.
Item {
    width: 1280
    height: 720

    GroupGame {
        anchors.fill: parent
        rules: GroupGameSample {
            groupPopUpsSmall: GiftSample {
                title: "Gift received"
                text: "You received Rose from Marisol"
            }
        }
    }
    GroupGiftPurchasedSmall {
        x: 1280 - width - 16
        y: 180
        note: GiftSample {
            tappable: false
            title: "Gifts"
            name: "Nana Rosa"
            photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png"
            productDescription: "Cake"
            picture: "http://127.0.0.1:8180/domino/assets/profile/cake.svg"
            text: "You sent Cake to Nana Rosa"
        }
    }
}
