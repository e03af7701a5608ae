import QtQuick
import "parts"

// A won match with the server's offer in the strip under the result.
GroupGameResultSheet {
    bannerLine: "Try your luck in the lottery!"
}
