import QtQuick
import Tesselo.Skins

// The social-network icon that pulses for as long as it lives, from the moment its art
// is made: no state stops it or fades it, disabled included. The art grows about its
// centre, so the button's size and its host's layout stay put.
PictureButton {
    id: control

    readonly property Art mc: artItem
    // The time into the current beat, in milliseconds, which the pulse runs.
    property real phase: 0
    readonly property alias pulse: beat

    art: "MCFB"
    disabledAlpha: 1
    showsText: false

    Binding {
        target: control.mc
        property: "scale"
        value: FBPulse.scaleAt(control.phase)
    }

    NumberAnimation {
        id: beat

        target: control
        property: "phase"
        from: 0
        to: FBPulse.period
        duration: FBPulse.period
        loops: Animation.Infinite
    }

    Component.onCompleted: beat.start()
}
