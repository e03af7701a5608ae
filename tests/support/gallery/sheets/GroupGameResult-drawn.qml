import QtQuick
import "parts"

// A drawn match: no rays, no share.
GroupGameResultSheet {
    status: "duce"
    labelTitle: "Duce"
    money1: 0
    points1: 0
    points0: 0
}
