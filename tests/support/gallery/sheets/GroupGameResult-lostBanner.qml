import QtQuick
import "parts"

// A lost match with the offer to become VIP in the strip under the result.
GroupGameResultSheet {
    status: "lost"
    labelTitle: "You lost"
    money1: -150
    points1: 3
    points0: 21
    bannerLine: "Become a VIP player today!"
}
