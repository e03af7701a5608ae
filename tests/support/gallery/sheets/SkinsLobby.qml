import QtQuick
import Tesselo.Skins
import "parts"

// The lobby bar's skins, each in its four states, with a sample own record: Marisol,
// VIP, 128,450 chips, guest picture 2; 3,254 players online.
Rectangle {
    id: sheet

    // Where the development file host keeps the guest pictures; the gallery serves them.
    readonly property string guestPicture: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png"

    width: 1920
    height: 1080
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.teal
        }
        GradientStop {
            position: 1
            color: Theme.navy
        }
    }

    Component.onCompleted: {
        const own = Client.lobby.userInfo;
        own.name = "Marisol";
        own.money = 128450;
        own.vip = true;
        own.photo = sheet.guestPicture;
    }

    Flow {
        x: 32
        y: 28
        width: sheet.width - 64
        spacing: 30

        StateCard {
            name: "UserInfoBtnSkin"
            skin: UserInfoBtnSkin {
                text: "Rating 1,482"
            }
        }
        StateCard {
            name: "UserInfoFBBtnSkin"
            skin: UserInfoFBBtnSkin {
                text: "Rating 1,482"
            }
        }
        StateCard {
            name: "ChipsBtnSkin"
            skin: ChipsBtnSkin {}
        }
        StateCard {
            name: "PlayersOnlineBtnSkin"
            skin: PlayersOnlineBtnSkin {
                playersOnline: 3254
            }
        }
        StateCard {
            name: "VIPBtnSkin, VIP for 3 days"
            skin: VIPBtnSkin {
                timeVIP: 3 * 24 * 3600 * 1000 + 5000
            }
        }
        StateCard {
            name: "VIPBtnSkin, VIP for 2 hours"
            skin: VIPBtnSkin {
                timeVIP: (2 * 3600 + 14 * 60 + 9) * 1000
            }
        }
        StateCard {
            name: "VIPBtnSkin, not VIP"
            skin: VIPBtnSkin {
                vip: false
            }
        }
        StateCard {
            name: "VIPBtnSkin, not VIP, with the host's text"
            skin: VIPBtnSkin {
                vip: false
                text: Client.texts.buttonVIP
            }
        }
        StateCard {
            name: "ShopBtnSkin"
            skin: ShopBtnSkin {
                text: Client.texts.buttonShop
            }
        }
        StateCard {
            name: "SpecialOffersBtnSkin"
            skin: SpecialOffersBtnSkin {
                text: Client.texts.buttonSpecialOffersShort
            }
        }
    }
}
