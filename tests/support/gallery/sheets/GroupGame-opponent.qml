import QtQuick
import Tesselo.Screens
import "parts"

// The game screen at the deal, on a 4:3 screen, while the opponent is to move.
GroupGame {
    width: 960
    height: 720
    rules: GroupGameSample {
        ownTurn: false
    }
}
