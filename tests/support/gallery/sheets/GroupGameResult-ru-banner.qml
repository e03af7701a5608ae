import QtQuick
import Tesselo.Skins
import "parts"

// A won match in Russian, whose words run longest, with the longest offer of the
// server's list in the strip.
GroupGameResultSheet {
    labelTitle: "Вы выиграли"
    bannerLine: "Ещё одна победа, и вы выше в турнирной таблице!"

    Component.onCompleted: {
        Client.texts.buttonPostWall = "Рассказать";
        Client.texts.buttonOk = "ОК";
    }
}
