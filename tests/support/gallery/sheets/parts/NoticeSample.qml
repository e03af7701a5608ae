import QtQuick

// A stand-in for a tournament notice with its texts filled and the tournament's first
// three, at the queue's scale on a 1280 x 720 screen; its actions do nothing.
QtObject {
    property real scale: (720 - 720 / 14) / 537
    property real width
    property real height
    property bool visible: true
    property string title
    property string text
    property string text2
    property string text3
    property QtObject leader1: QtObject {
        property string name: "Marisol"
        property string photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_1.png"
    }
    property QtObject leader2: QtObject {
        property string name: "Nana Rosa"
        property string photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png"
    }
    property QtObject leader3: null

    function key(code) {
    }
    function onClickOk() {
    }
    function onClickClose() {
    }
    function onClickAvatar(place) {
    }
}
