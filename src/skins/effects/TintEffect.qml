import QtQuick
import Tesselo.Skins

// How a control looks while an attention effect runs on it: drawn through its layer,
// tinted and lightened as its Tint says. It lives only while the look differs from
// the control's own.
ShaderEffect {
    id: effect

    // The control's layer, handed in by the layer itself.
    property variant source
    readonly property Tint tint: Filters.tintOf(source ? source.sourceItem : null)
    property color tintColour: tint ? tint.colour : "white"
    property real amount: tint ? tint.amount : 0
    property real gain: tint ? tint.exposure * tint.brightness : 1

    // Resolved here: a bare name would resolve against the file that uses the effect.
    fragmentShader: Qt.resolvedUrl("tint.frag.qsb")
}
