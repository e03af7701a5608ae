import QtQuick
import Tesselo.Gallery
import Tesselo.Screens
import "parts"

// The single game won: the result panel with the gain, the stake boxes kept for the next game.
GroupGame {
    width: 1280
    height: 720
    rules: GroupGameSample {
        single: true
        points: 260
        dominoEngine: MiniGameStageScript {
            moment: "singleResult"
        }
    }
}
