import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// A match's result pop-up over the scrim, at the queue's scale on a 1280 x 720 screen.
Item {
    id: sheet

    property string status: "win"
    property string labelTitle: "You win"
    property real money1: 150
    property int points1: 21
    property int points0: 3
    // The offer in the strip under the result; none leaves the strip hidden.
    property string bannerLine: ""

    width: 1280
    height: 720

    Wall {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    GroupGameResult {
        anchors.centerIn: parent
        popUp: QtObject {
            property real scale: (720 - 720 / 14) / 537
            property real width
            property real height
            property bool visible: true
            property string status: sheet.status
            property string labelTitle: sheet.labelTitle
            property bool canPost: sheet.status === "win" && sheet.money1 > 0
            property QtObject userInfo0: QtObject {
                property string name: "Guest 4817"
                property string photo: ""
            }
            property QtObject userInfo1: QtObject {
                property string name: "Marisol"
                property string photo: ""
            }
            property real money0: -sheet.money1
            property real money1: sheet.money1
            property int points0: sheet.points0
            property int points1: sheet.points1
            property bool vip0: false
            property bool vip1: true
            property int elo0: 1205
            property int elo1: 1482
            property QtObject banner: QtObject {
                property bool visible: sheet.bannerLine.length > 0
                property string label: sheet.bannerLine
                property color labelColor: "#ffdd00"

                function setOver(over) {
                }
                function onClick() {
                }
            }

            function onClickClose() {
            }
            function onClickOk() {
            }
            function onClickPost() {
            }
            function onClickAvatar0() {
            }
            function onClickAvatar1() {
            }
            function onClickBanner() {
            }
            function key(charCode) {
            }
        }
    }
}
