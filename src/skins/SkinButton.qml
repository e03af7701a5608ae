import QtQuick
import QtQuick.Templates as T

// The host of every skin: a button that takes taps and keys and names the state its skin
// shows, "up", "over", "down" or "disabled", with "AndSelected" added while it is
// checked. Art smaller than a finger gets an invisible touch area of at least 64 x 64.
T.AbstractButton {
    id: control

    // The gallery shows every state without a pointer: a state set here wins.
    property string forcedState: ""
    readonly property string baseState: {
        if (forcedState.length > 0)
            return forcedState.replace("AndSelected", "");
        return !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up";
    }
    readonly property bool selected: forcedState.length > 0 ? forcedState.indexOf("AndSelected") > 0 : checked
    readonly property string skinState: baseState + (selected ? "AndSelected" : "")
    property real minimumWidth: 0
    property real minimumHeight: 0

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    implicitWidth: Math.max(minimumWidth, implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(minimumHeight, implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    padding: 0

    containmentMask: Item {
        parent: control
        x: Math.min(0, (control.width - Theme.minTouch) / 2)
        y: Math.min(0, (control.height - Theme.minTouch) / 2)
        width: Math.max(control.width, Theme.minTouch)
        height: Math.max(control.height, Theme.minTouch)
    }
}
