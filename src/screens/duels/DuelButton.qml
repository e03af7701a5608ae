import QtQuick
import Tesselo.Skins

// A button of the duel pop-ups' foot, in the frame's units: orange for the main
// action, green for a second choice. Its label shrinks to fit a long translation.
Loader {
    id: button

    property real u: 1
    property string text
    property bool main: false
    property real units: 150

    signal clicked

    width: Math.round(units * u)
    height: parent ? parent.height : 0
    sourceComponent: main ? orange : green

    Component {
        id: orange

        ButtonOrangeSkin {
            text: button.text
            fontSize: Math.round(20 * button.u)
            lip: Math.round(4 * button.u)
            enabled: button.enabled
            onClicked: button.clicked()
        }
    }
    Component {
        id: green

        ButtonGreenSkin {
            text: button.text
            fontSize: Math.round(20 * button.u)
            lip: Math.round(4 * button.u)
            enabled: button.enabled
            onClicked: button.clicked()
        }
    }
}
