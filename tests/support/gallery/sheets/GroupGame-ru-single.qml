import QtQuick
import Tesselo.Gallery
import Tesselo.Screens
import "parts"

// The single game's stake panel in Russian, whose words run longest, on a 4:3 screen.
GroupGame {
    width: 960
    height: 720
    rules: GroupGameSample {
        single: true
        dominoEngine: MiniGameStageScript {
            moment: "single"
            texts: ({
                    localeId: "ru_RU",
                    dominoLotTitle: "Лотерея",
                    dominoLotPlay: "Играть!",
                    dominoLotClose: "Закрыть",
                    dominoSingleText: "Цель: собрать комбинацию",
                    dominoSingleChoose: "Выберите ставку",
                    dominoSingleTitle: "Одиночная игра",
                    dominoSingleBet: "Ставка:",
                    dominoSingleGain: "Выигрыш:"
                })
        }
    }
}
