import QtQuick

// A stand-in for a gift pop-up or note with sample fields, at the queue's scale on a
// 1280 x 720 screen; its actions do nothing.
QtObject {
    id: sample

    property real scale: (720 - 720 / 14) / 537
    property real width
    property real height
    property bool visible: true
    property bool tappable: true
    property string title: "Gifts"
    property string text
    property string productDescription: "Rose"
    property string picture: "http://127.0.0.1:8180/domino/assets/profile/rose.svg"
    property string name: "Marisol"
    property string photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_1.png"
    readonly property QtObject userInfo: QtObject {
        readonly property string name: sample.name
        readonly property string photo: sample.photo
    }

    function key(charCode) {
    }
    function onClickClose() {
    }
    function onClickPost() {
    }
    function onClickAvatar() {
    }
    function onClickMakeGift() {
    }
    function onClick() {
    }
}
