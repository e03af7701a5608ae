import QtQuick

// A stand-in for a duel pop-up with sample fields, at the queue's scale on a
// 1280 x 720 screen; its actions do nothing.
QtObject {
    id: sample

    property real scale: (720 - 720 / 14) / 537
    property real width
    property real height
    property string title: "Duel"
    property string text
    property int bet
    property string name
    property string photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_1.png"
    readonly property QtObject userInfo: QtObject {
        readonly property string name: sample.name
        readonly property string photo: sample.photo
    }
    property bool buttonsEnabled: true
    property var acBetsLabels: ["100", "200", "300", "400", "500", "1K", "2K", "3K", "4K", "5K", "10K", "20K", "30K", "40K", "50K", "100K", "200K", "300K", "400K", "500K", "1M"]
    property int selectedIndex: 0
    property bool opponentChipsKnown: false
    property string opponentChips
    property string buttonText: "Close"

    function key(charCode) {
    }
    function onClickAvatar() {
    }
    function invite() {
    }
    function onClickClose() {
    }
    function onClickCancel() {
    }
    function accept() {
    }
    function refuse() {
    }
    function onClickButtonChangeBet() {
    }
    function onClickButton() {
    }
}
