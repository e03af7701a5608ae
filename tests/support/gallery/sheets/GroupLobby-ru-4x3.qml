import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The lobby in Russian, whose words run longest, on a 4:3 screen of 1024 x 768: the texts are those of
// the Russian language file.
Item {
    id: sheet

    width: 1024
    height: 768

    Component.onCompleted: {
        const texts = Client.texts;
        texts.buttonPlay = "Играть";
        texts.buttonPlaySingle = "Одиночная игра";
        texts.buttonLottery = "Лотерея";
        texts.buttonTournament = "Турнир";
        texts.buttonQuests = "Задания";
        texts.buttonShowTops = "Рейтинги";
        texts.buttonInviteFriend = "Позвать друзей";
        texts.buttonFacebook = "Войти через Facebook";
        texts.buttonShop = "Магазин";
        texts.buttonBuyVIP = "Купить VIP";
        texts.buttonYouAreVIP = "Вы VIP";
        texts.labelPlayersOnline = "Сейчас играют: _players";
        texts.labelTopELO = "Рейтинг ELO";
        texts.labelNumDays = "_num _days";
        texts.guest = "Гость";
        const own = Client.lobby.userInfo;
        own.name = "Александра Константинопольская";
        own.money = 2450000;
        own.ELO = 1875;
        own.vip = false;
        own.photo = "http://127.0.0.1:8180/domino/assets/pictures/guest_1.png";
    }

    GroupLobby {
        anchors.fill: parent
    }
}
