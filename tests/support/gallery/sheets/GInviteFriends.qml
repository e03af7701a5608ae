import QtQuick
import Tesselo.Screens

// The invite screen on a 1280 x 720 screen with six friends: two with pictures, a long
// name, an empty one and two written right to left; one of them unticked.
Item {
    id: sheet

    component Friend: QtObject {
        property string name
        property string photo
        property bool selected: true
    }

    width: 1280
    height: 720

    GInviteFriends {
        anchors.fill: parent
        popUp: QtObject {
            readonly property QtObject friends: QtObject {
                readonly property var ac: [
                    sheet.anna, sheet.longName, sheet.empty, sheet.arabic, sheet.hebrew, sheet.boris
                ]
            }
            readonly property string selectedId: ""

            function onAddedToStage() {
            }
            function search(text) {
            }
            function tickAll(on) {
            }
            function invite() {
            }
            function onClickClose() {
            }
            function key(charCode) {
            }
        }
    }

    readonly property Friend anna: Friend { name: "Anna"; photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_1.png" }
    readonly property Friend longName: Friend { name: "Maria Fernanda de los Santos Albuquerque e Vasconcelos" }
    readonly property Friend empty: Friend { name: "" }
    readonly property Friend arabic: Friend { name: "فاطمة الزهراء بنت عبد الرحمن"; selected: false }
    readonly property Friend hebrew: Friend { name: "נועה כהן" }
    readonly property Friend boris: Friend { name: "Boris"; photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png" }
}
