import QtQuick
import Tesselo.Skins

// The green button; the only one of the family that shows its over background while
// pressed.
StretchButton {
    upArt: "MCButtonGreenUp"
    overArt: "MCButtonGreenOver"
    disabledArt: "MCButtonGreenDisabled"
    downShowsOver: true
    shade: "#14490F"
    minimumWidth: 16
    minimumHeight: 16
}
