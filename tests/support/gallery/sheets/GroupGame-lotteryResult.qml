import QtQuick
import Tesselo.Gallery
import Tesselo.Screens
import "parts"

// The lottery's result: three doubles found, the gain in its box among the rows.
GroupGame {
    width: 1280
    height: 720
    rules: GroupGameSample {
        lottery: true
        dominoEngine: MiniGameStageScript {
            moment: "lotteryResult"
        }
    }
}
