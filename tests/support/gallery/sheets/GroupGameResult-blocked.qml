import QtQuick
import "parts"

// A blocked game, won on points: the long title on the ribbon.
GroupGameResultSheet {
    labelTitle: "Block! Nobody can move"
    money1: 150
    points1: 9
    points0: 14
}
