import QtQuick
import Tesselo.Skins

// The neutral button of the board's panels, beside their orange play button: a lagoon
// face drawn from rectangles, so that leaving reads as no second main action.
SkinButton {
    id: control

    property int fontSize: Theme.button

    leftPadding: 20
    rightPadding: 20
    topPadding: 4
    bottomPadding: 10
    background: FaceRect {
        topColor: control.baseState === "over" ? "#7FD6E2" : "#5CC3D2"
        middleColor: control.baseState === "over" ? "#2FA3B6" : Theme.lagoon
        bottomColor: "#17707F"
        lipColor: "#0E4F5C"
        outlineColor: Theme.night
        gloss: control.baseState !== "down"
        lipHeight: control.baseState === "down" ? 2 : 6
    }
    contentItem: Label {
        objectName: "label"
        text: control.text
        shade: "#0B3B45"
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: control.fontSize
        })
    }
}
