import QtQuick

// A vertical blur of a label, for a layer's effect while it moves: blur is its height
// in pixels of the layout, as a blur filter's amount.
ShaderEffect {
    property variant source
    property real blur: 0
    readonly property real spread: height > 0 ? blur / height : 0

    // Resolved here: a bare name would resolve against the file that uses the effect.
    fragmentShader: Qt.resolvedUrl("vblur.frag.qsb")
}
