import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import "parts"

// The VIP tab in Russian, whose lines run longer.
Item {
    width: 1280
    height: 720

    Component.onCompleted: {
        Client.texts.popUpShopTitle = "Магазин";
        Client.texts.popUpShopTabChips = "Фишки";
        Client.texts.popUpShopTabGifts = "Подарки";
        Client.texts.popUpShopButtonBuy = "Купить";
        Client.texts.popUpShopVipText1 = "Стань";
        Client.texts.popUpShopVipText3 = "VIP-статус даёт особые привилегии в игре.";
        Client.texts.popUpShopVipText4 = "Как VIP вы получаете:";
        Client.texts.popUpShopVipText5 = "Скидку на каждую покупку фишек";
        Client.texts.popUpShopVipText6 = "Повторный вход в турнир без повышения взноса";
        Client.texts.popUpShopVipText7 = "Одну бесплатную игру в лотерею каждый день";
        Client.texts.popUpShopVipText8 = "Три бесплатных подарка в день друзьям или соперникам";
    }

    GroupShop {
        anchors.fill: parent
        popUp: ShopSample {
            tab: 1
            names: ["5 000 фишек", "VIP на 7 дней", "VIP на 30 дней", "Подарок", "Золотая фишка", "Мешочек удачи"]
        }
    }
}
