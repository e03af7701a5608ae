import QtQuick
import Tesselo.Gallery
import Tesselo.Screens
import "parts"

// The lottery's first panel in Russian, whose rules line runs longest, on a 4:3 screen.
GroupGame {
    width: 960
    height: 720
    rules: GroupGameSample {
        lottery: true
        dominoEngine: MiniGameStageScript {
            moment: "lottery"
            texts: ({
                    localeId: "ru_RU",
                    dominoLotTitle: "Лотерея",
                    dominoLot1Doubles: "1 дубль",
                    dominoLot2Doubles: "2 дубля",
                    dominoLot3Doubles: "3 дубля",
                    dominoLot4Doubles: "4 дубля",
                    dominoLot5Doubles: "5 дублей",
                    dominoLot6Doubles: "6 дублей",
                    dominoLot7Doubles: "7 дублей",
                    dominoLotPlay: "Играть!",
                    dominoLotPrice: "Цена игры:",
                    dominoLotGainText: "Чем больше дублей, тем больше выигрыш",
                    dominoLotClose: "Закрыть"
                })
        }
    }
}
