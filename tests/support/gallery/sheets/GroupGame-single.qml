import QtQuick
import Tesselo.Gallery
import Tesselo.Screens
import "parts"

// The single game's stake panel over the falling boneyard, the stored stake selected.
GroupGame {
    width: 1280
    height: 720
    rules: GroupGameSample {
        single: true
        dominoEngine: MiniGameStageScript {
            moment: "single"
        }
    }
}
