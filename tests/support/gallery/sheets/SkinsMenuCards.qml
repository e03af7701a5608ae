import QtQuick
import Tesselo.Skins
import "parts"

// The lobby menu's other cards, each in its four states.
Rectangle {
    id: sheet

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

    Flow {
        x: 32
        y: 28
        width: sheet.width - 64
        spacing: 30

        StateCard {
            name: "LotteryBtnSkin"
            skin: LotteryBtnSkin {
                text: Client.texts.buttonLottery
            }
        }
        StateCard {
            name: "FacebookBtnSkin"
            skin: FacebookBtnSkin {
                text: Client.texts.buttonFacebook
            }
        }
        StateCard {
            name: "TrainBtnSkin"
            skin: TrainBtnSkin {
                text: Client.texts.buttonPlayTraining
            }
        }
        StateCard {
            name: "QuestsBtnSkin"
            skin: QuestsBtnSkin {
                text: Client.texts.buttonQuests
            }
        }
        StateCard {
            name: "TopsBtnSkin"
            skin: TopsBtnSkin {
                text: Client.texts.buttonShowTops
            }
        }
        StateCard {
            name: "TopsBtnSkin, no text"
            skin: TopsBtnSkin {}
        }
    }
}
