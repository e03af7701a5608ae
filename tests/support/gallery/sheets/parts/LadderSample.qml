import QtQuick

// A stand-in for a daily-bonus ladder with seven days, at the queue's scale on a
// 1280 x 720 screen; it picks the cells as the pop-up does, and its actions do nothing.
QtObject {
    id: sample

    property real scale: (720 - 720 / 14) / 537
    property real width
    property real height
    property bool visible: true
    property bool invites: true
    property int day: 3
    property var dataProvider: [{
            chips: 500,
            lottery: 1,
            day: 1
        }, {
            chips: 750,
            lottery: 1,
            day: 2
        }, {
            chips: 1000,
            lottery: 1,
            day: 3
        }, {
            chips: 1500,
            lottery: 2,
            day: 4
        }, {
            chips: 2000,
            lottery: 2,
            day: 5
        }, {
            chips: 3000,
            lottery: 3,
            day: 6
        }, {
            chips: 5000,
            lottery: 5,
            day: 7
        }]
    property string title: "Daily Bonus"
    property string text: "Come back every day and your bonus grows!"
    property string textFriends: "2 friends in the game: 400 extra chips for you!"
    property string textInviteFriends: "Invite friends and your daily bonus grows even more!"

    function itemRenderer(index) {
        const last = index === dataProvider.length - 1;
        const reached = dataProvider[index].day <= day;
        return "ItemRendererVisitBonusItem" + (last ? "Last" : "") + (reached ? "Selected" : "");
    }
    function key(charCode) {
    }
    function onClickClose() {
    }
    function onClickBody() {
    }
}
