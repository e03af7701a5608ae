import QtQuick
import Tesselo.Skins

// The on/off switch: the knob stands left while off and right while on, and the label
// takes the free side of the well. Disabled it looks like an enabled one.
StateArtButton {
    id: control

    // The knob's share of the switch, in pixels at the art's own size.
    readonly property real knob: 56

    checkable: true
    upArt: "MCToggleBtnOff"
    selectedArt: "MCToggleBtnOn"
    disabledOpacity: 1
    minimumWidth: 21
    minimumHeight: 21
    labelFont: Qt.font({
        family: Theme.family,
        weight: Font.Black,
        pixelSize: Theme.body
    })
    leftPadding: selected ? 16 : knob
    rightPadding: selected ? knob : 16
    bottomPadding: 4
}
