import QtQuick
import Tesselo.Gallery
import Tesselo.Screens
import "parts"

// A single game under way: a replayed chain on the felt, my hand, and the score's bar beside the board.
GroupGame {
    width: 1280
    height: 720
    rules: GroupGameSample {
        single: true
        points: 160
        dominoEngine: MiniGameStageScript {
            moment: "singlePlaying"
        }
    }
}
