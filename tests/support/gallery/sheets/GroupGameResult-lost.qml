import QtQuick
import "parts"

// A lost match: rays behind the opponent, no share.
GroupGameResultSheet {
    status: "lost"
    labelTitle: "You lost"
    money1: -150
    points1: 3
    points0: 21
}
