import QtQuick
import Tesselo.Gallery

// What the game screen reads of its rules, for a match at the deal: the board held at
// that moment, the chips, both timers and the match with its two players.
QtObject {
    id: sample

    property bool ownTurn: true
    // A mini-game instead of a match: the single game against the house, or the lottery.
    property bool single: false
    property bool lottery: false
    // The single game's bar at this score out of 400, with its four steps.
    property int points: 0
    property QtObject dominoEngine: BoardStageScript {
        moment: "deal"
    }
    property int labelChipsNumber: 128450
    property int frameRate: 40
    // The gift note on the screen, or none.
    property QtObject groupPopUpsSmall: null
    property QtObject groupTimer0: QtObject {
        property bool visible: sample.ownTurn && !sample.single && !sample.lottery
        property int frame: 310
    }
    property QtObject groupTimer1: QtObject {
        property bool visible: !sample.ownTurn && !sample.single && !sample.lottery
        property int frame: 140
    }
    property QtObject game: QtObject {
        property real bet: 500
        property bool single: sample.single
        property bool lottery: sample.lottery || sample.single
        // Plain values: a player record's rating is named in capitals, as no QML
        // property may be.
        property var userInfo: ({
                name: "Marisol",
                photo: "",
                vip: true,
                ELO: 1482
            })
        property var userInfoOpponent: ({
                name: "Guest 4817",
                photo: "",
                vip: false,
                ELO: 1205
            })
    }

    property QtObject groupSingleGameProgress: QtObject {
        property int fillHeight: Math.max(16, Math.min(450, Math.floor(450 / 400 * sample.points - 2) - 18))
        property var steps: [
            { label: "x10", height: 225, reached: sample.points >= 400 },
            { label: "x5", height: 113, reached: sample.points >= 200 },
            { label: "x2", height: 56, reached: sample.points >= 100 },
            { label: "x1", height: 56, reached: sample.points >= 50 }
        ]
    }

    function onClickShop() {
    }
    function onClickVIP() {
    }
    function onClickOpponent() {
    }
    function onClickSelf() {
    }
}
