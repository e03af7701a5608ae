import QtQuick
import Tesselo.Skins
import "parts"

// The lobby menu's large cards, play and single game, each in its four states.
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

    Row {
        x: 32
        y: 28
        spacing: 40

        StateCard {
            name: "PlayBtnSkin"
            columns: 2
            skin: PlayBtnSkin {
                text: Client.texts.buttonPlay
            }
        }
        StateCard {
            name: "PlaySingleBtnSkin"
            columns: 2
            skin: PlaySingleBtnSkin {
                text: Client.texts.buttonPlaySingle
            }
        }
    }
}
