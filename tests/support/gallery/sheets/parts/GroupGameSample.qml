import QtQuick
import Tesselo.Gallery

// What the game screen reads of its rules, for a match at the deal: the board held at
// that moment, the chips, both timers and the match with its two players.
QtObject {
    id: sample

    property bool ownTurn: true
    property QtObject dominoEngine: BoardStageScript {
        moment: "deal"
    }
    property int labelChipsNumber: 128450
    property int frameRate: 40
    property QtObject groupTimer0: QtObject {
        property bool visible: sample.ownTurn
        property int frame: 310
    }
    property QtObject groupTimer1: QtObject {
        property bool visible: !sample.ownTurn
        property int frame: 140
    }
    property QtObject game: QtObject {
        property real bet: 500
        property bool single: false
        property bool lottery: false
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

    function onClickShop() {
    }
    function onClickVIP() {
    }
    function onClickOpponent() {
    }
    function onClickSelf() {
    }
}
