import QtQuick

// A sample leaderboard: its tab title and its rows, made from a list of
// [uid, name, score, vip, online] entries with places 1 on, then rows without a
// player up to thirty. An entry whose place is given as a sixth value keeps it.
QtObject {
    id: board

    property string name
    property var players: []
    readonly property var acItems: {
        const rows = [];
        for (let i = 0; i < 30; ++i) {
            const p = i < players.length ? players[i] : null;
            rows.push(rowMaker.createObject(board, {
                "place": p && p.length > 5 ? p[5] : i + 1,
                "money": p ? p[2] : -1,
                "vip": p ? p[3] : false,
                "userInfo": p ? userMaker.createObject(board, {
                    "uid": p[0],
                    "name": p[1],
                    "online": p[4],
                    "photo": "http://127.0.0.1:8180/domino/assets/pictures/guest_" + (i % 2 + 1) + ".png"
                }) : null
            }));
        }
        return rows;
    }

    property Component rowMaker: Component {
        QtObject {
            property real place
            property int money
            property bool vip
            property QtObject userInfo
        }
    }
    property Component userMaker: Component {
        QtObject {
            property real uid
            property string name
            property string photo
            property bool online
        }
    }
}
