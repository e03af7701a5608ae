import QtQuick
import Tesselo.Skins

// The orange main action. Named "flash", it pulses its up background each time it comes
// on screen while enabled.
StretchButton {
    id: control

    // Whether the button was on screen when last looked at: a pulse starts only on the
    // way onto the screen, not again while it stays there.
    property bool onScreen: false

    upArt: "MCButtonOrangeUp"
    overArt: "MCButtonOrangeOver"
    disabledArt: "MCButtonOrangeDisabled"
    shade: "#7A2C02"
    minimumWidth: 16
    minimumHeight: 16

    // The slow pulse: brighten to an exposure of 1.3 and back to 1, three times in all.
    // Filters lets it be while the up background is still pulsing.
    function pulse() {
        Filters.flashSlow(mcUp, {
            exposure: 1.3
        }, {
            exposure: 1
        }, 2);
    }

    function cameOnScreen() {
        const now = Window.window !== null;
        if (now && !onScreen && objectName === "flash" && enabled)
            pulse();
        onScreen = now;
    }

    Window.onWindowChanged: cameOnScreen()
    Component.onCompleted: cameOnScreen()
}
