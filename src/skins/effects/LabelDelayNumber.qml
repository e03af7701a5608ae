import QtQuick
import Tesselo.Skins

// A counting label that holds new numbers back while delay is set and counts to the
// last one given once it is cleared.
CountingLabel {
    id: root

    property alias delay: held.delay

    count: DelayedNumberCount {
        id: held

        text: root.text
    }
}
