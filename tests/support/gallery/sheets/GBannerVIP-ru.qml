import QtQuick
import Tesselo.Skins
import "parts"

// The offer to become VIP in Russian, whose words run longest: the texts are those of
// the Russian language file.
BannerVIPSheet {
    Component.onCompleted: {
        const texts = Client.texts;
        texts.offerVIPText = "СТАНЬ VIP";
        texts.offerVIPOK = "Хочу!";
        texts.offerVIPLeft = "ГОРА ФИШЕК!";
        texts.offerVIPRight = "МЕГАСКИДКА 50%";
        texts.offerVIPPremium = "Премиум";
    }
}
