import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The modal pop-up over the whole root screen: the pop-up that the queue has on
// screen, drawn by its view where the queue placed it, over a scrim that keeps every
// tap from what lies below. The view gets the keyboard.
Item {
    id: layer

    readonly property var popUp: Shell.popUps.selectedItem

    visible: popUp !== null

    onPopUpChanged: {
        if (popUp) {
            view.setSource(Shell.main.viewUrl(popUp.view), {
                "popUp": popUp
            });
            view.forceActiveFocus();
        } else {
            view.source = "";
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    Loader {
        id: view

        x: layer.popUp ? layer.popUp.x : 0
        y: layer.popUp ? layer.popUp.y : 0
        visible: layer.popUp ? layer.popUp.visible : false
        focus: true
    }
}
