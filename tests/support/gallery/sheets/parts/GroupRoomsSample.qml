import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The rooms on a 1280 x 720 screen over the dimmed lobby, as the queue places them,
// with a stand-in for the pop-up that holds sample halls and tables. A sheet sets
// which hall is entered, the table state and the rows.
Item {
    id: sheet

    // The queue's scale on a 1280 x 720 screen, with the rooms' own enlargement.
    readonly property real roomsScale: (720 - 720 / 14) / 537 * 1.27
    property int selectedHall: 1
    property int tableState: 0
    property int money: 128450
    property var tables: []

    component Hall: QtObject {
        property string name
        property int bet
        property bool vip: false
        property bool allIn: false
    }
    component Marker: QtObject {
        property string row
    }

    readonly property var halls: [
        hall100, hall500, hall2000, hall10000, hallVIP, hallAllIn
    ]
    readonly property Hall hall100: Hall { name: "100"; bet: 100 }
    readonly property Hall hall500: Hall { name: "500"; bet: 500 }
    readonly property Hall hall2000: Hall { name: "2000"; bet: 2000 }
    readonly property Hall hall10000: Hall { name: "10000"; bet: 10000 }
    readonly property Hall hallAllIn: Hall { name: "All in"; bet: 20000; allIn: true }
    readonly property Hall hallVIP: Hall { name: "50000"; bet: 50000; vip: true }

    readonly property Marker inviteFriend: Marker { row: "ItemRendererInviteFriendTable" }
    readonly property Marker create: Marker { row: "ItemRendererCreateTable" }

    width: 1280
    height: 720

    Component.onCompleted: {
        const own = Client.lobby.userInfo;
        own.name = "Marisol";
        own.money = sheet.money;
        own.ELO = 1482;
        own.photo = "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png";
    }

    GroupLobby {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    GroupRooms {
        x: (sheet.width - width) / 2
        y: (sheet.height - height) / 2
        popUp: QtObject {
            property real scale: sheet.roomsScale
            property real width
            property real height
            readonly property var halls: sheet.halls
            readonly property var tables: sheet.tables
            readonly property int hallsSelectedIndex: sheet.selectedHall
            readonly property int tablesSelectedIndex: -1
            readonly property int hallState: 2
            readonly property int tableState: sheet.tableState
            readonly property string actionTextKey: sheet.tableState === 4 ? "buttonCancelTable" : "buttonCreateTable"
            readonly property bool actionEnabled: sheet.tableState !== 2
            readonly property int stake: sheet.halls[sheet.selectedHall].bet
            readonly property int money: sheet.money

            function tablesItemRendererFunction(entry) {
                return entry.row;
            }
            function selectHall(index) {
            }
            function selectTable(index) {
            }
            function onClickAction() {
            }
            function onClickClose() {
            }
            function key(charCode) {
            }
        }
    }
}
