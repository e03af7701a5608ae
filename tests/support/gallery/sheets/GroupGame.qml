import QtQuick
import Tesselo.Gallery
import Tesselo.Screens
import "parts"

// The game screen in mid-match, on the player's turn: a chain turned at both ends on
// the felt, the seats and the stake beside the board, and the turn bar in the top bar,
// clear of every tile.
GroupGame {
    width: 1280
    height: 720
    rules: GroupGameSample {
        dominoEngine: BoardStageScript {
            moment: "chain"
        }
    }
}
