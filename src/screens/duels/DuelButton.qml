import QtQuick
import Tesselo.Skins

// A button of the duel pop-ups' foot, in the frame's units: orange for the main
// action, green for a second choice. Its label shrinks to fit a long translation.
Item {
    id: duelButton

    property real u: 1
    property string text
    property bool main: false
    property real units: 150

    signal clicked

    width: Math.round(units * u)
    height: parent ? parent.height : 0

    ButtonOrangeSkin {
        anchors.fill: parent
        visible: duelButton.main
        text: duelButton.text
        fontSize: Math.round(20 * duelButton.u)
        lip: Math.round(4 * duelButton.u)
        enabled: duelButton.enabled
        onClicked: duelButton.clicked()
    }
    ButtonGreenSkin {
        anchors.fill: parent
        visible: !duelButton.main
        text: duelButton.text
        fontSize: Math.round(20 * duelButton.u)
        lip: Math.round(4 * duelButton.u)
        enabled: duelButton.enabled
        onClicked: duelButton.clicked()
    }
}
