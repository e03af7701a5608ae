import QtQuick
import Tesselo.Skins

// An invisible tap area: it draws nothing and takes taps over the whole button, at the
// size its host gives it.
SkinButton {
    id: control

    background: Rectangle {
        color: "transparent"
        opacity: control.baseState === "disabled" ? 0.5 : 1
    }
}
