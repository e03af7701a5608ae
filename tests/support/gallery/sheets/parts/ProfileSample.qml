import QtQuick

// A stand-in for a profile with sample fields: the player, the statistics as their
// labels show them, and the cells of both strips. Its actions do nothing.
QtObject {
    id: sample

    property real scale: (720 - 720 / 14) / 537
    property real width
    property real height
    property bool visible: true
    property bool own: false
    property string name: "Desmond Okafor"
    property string photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_1.png"
    property bool online: true
    readonly property QtObject userInfo: QtObject {
        readonly property string name: sample.name
        readonly property string photo: sample.photo
        readonly property bool online: sample.online
    }
    property string chipsText: "128,450"
    property bool _vip: true
    property int _ELO: 1482
    property string labelWon: "Games won total : 312"
    property string labelWins: "Win percentage : 58 %"
    property string labelWinsInRow: "Win streak : 4"
    property string labelRegisteredSince: "Registered since : 2015/03/01 10:00:00"
    property string labelLastPlayTime: "Last play time : 2016/02/15 21:30:00"
    property int achievements: 0
    property int gifts: 0
    property string labelAchievements: "Achievements(" + achievements + ")"
    property string labelGifts: "Gifts(" + gifts + ")"
    property var earned: []
    property var received: []
    property int cells: 30
    readonly property var _acAchievements: fill(earned, false)
    readonly property var _acGifts: fill(received, true)
    readonly property ProfileCell empty: ProfileCell {}

    function fill(items, gifts) {
        const out = [];
        if (gifts && items.length >= cells)
            out.push(empty);
        for (const item of items)
            out.push(item);
        while (out.length < cells)
            out.push(empty);
        if (gifts && out[out.length - 1] !== empty)
            out.push(empty);
        return out;
    }
    function achievementsItemRenderer(item) {
        return item.kind === "achievement" ? "ItemRendererUserInfoAchievement" : "ItemRendererAchievementEmpty";
    }
    function giftsItemRenderer(item) {
        return item.kind === "gift" ? "ItemRendererUserInfoListGifts" : "ItemRendererMakeGift";
    }
    function achievementTitle(item) {
        return item.title;
    }
    function giftTitle(item) {
        return item.title;
    }
    function cellPicture(item) {
        return item.picture;
    }
    function pageTarget(position, count, direction) {
        return 0;
    }
    function onClickArrow() {
    }
    function onClickAvatar() {
    }
    function onClickDuel() {
    }
    function onClickInviteFriends() {
    }
    function onClickClose() {
    }
    function selectAchievement(index) {
    }
    function selectGift(index) {
    }
    function key(charCode) {
    }
}
