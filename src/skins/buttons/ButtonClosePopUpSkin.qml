import QtQuick
import Tesselo.Skins

// The round close button of pop-ups. Disabled it looks exactly like an idle one.
StateArtButton {
    upArt: "MCButtonClosePopUpUp"
    overArt: "MCButtonClosePopUpOver"
    downArt: "MCButtonClosePopUpDown"
    disabledOpacity: 1
    hasLabel: false
    underlay: Rectangle {
        color: "transparent"
    }
}
