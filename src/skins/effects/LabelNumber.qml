import QtQuick
import Tesselo.Skins

// A label that counts up or down to each number it is given instead of jumping.
CountingLabel {
    id: root

    count: NumberCount {
        text: root.text
    }
}
