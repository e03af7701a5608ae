import QtQuick
import Tesselo.Gallery
import Tesselo.Screens
import "parts"

// The lottery's first panel with its price and gains, a tower standing behind it.
GroupGame {
    width: 1280
    height: 720
    rules: GroupGameSample {
        lottery: true
        dominoEngine: MiniGameStageScript {
            moment: "lottery"
        }
    }
}
