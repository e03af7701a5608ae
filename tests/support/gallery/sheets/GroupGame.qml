import QtQuick
import Tesselo.Screens
import "parts"

// The game screen at the deal, on the player's turn: the seats, the stake and the turn
// bar around the board.
GroupGame {
    width: 1280
    height: 720
    rules: GroupGameSample {}
}
