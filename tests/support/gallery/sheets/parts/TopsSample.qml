import QtQuick

// A stand-in for the leaderboard screen with sample boards; the first two players of
// each board wear the two sample pictures, the own player is uid 7. Its look rule
// repeats the screen's, and its taps only choose.
QtObject {
    id: sample

    property bool visible: true
    property real ownUid: 7
    property int selectedTab: 1
    // The boards' ids, in the order of the tabs.
    property var ids: []
    readonly property int selectedTopId: ids.length > selectedTab ? ids[selectedTab] : 0
    property list<QtObject> acTops
    readonly property QtObject selectedTop: acTops.length > selectedTab ? acTops[selectedTab] : null
    property int selectedRow: -1

    function lookOf(topId, hasPlayer, money) {
        if (!hasPlayer)
            return "ItemRendererTopInvite";
        if (topId === -3 || topId === -4)
            return "ItemRendererTopLucker";
        if (topId === -5 || topId === -6)
            return "ItemRendererTopGiver";
        if (topId === -7)
            return "ItemRendererTopELO";
        return money > 0 ? "ItemRendererTop" : "ItemRendererTopInvite";
    }
    function selectTab(index) {
        selectedTab = index;
    }
    function selectRow(index) {
        selectedRow = index;
    }
    function showPlayer(row) {
    }
    function onClickClose() {
    }
}
