import QtQuick
import Tesselo.Skins

// An arrow at one end of a vertical scroll bar; held down, it keeps stepping.
StateArtButton {
    property bool towardsEnd: false

    upArt: towardsEnd ? "MCVScrollBarDown" : "MCVScrollBarUp"
    hasLabel: false
    autoRepeat: true
    // The bar fades as a whole; the arrows add no fading of their own.
    disabledOpacity: 1
}
