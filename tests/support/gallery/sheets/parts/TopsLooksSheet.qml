import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The leaderboards in Russian with a board of every row look: the rating, luck and gift
// boards' players, a row without place and the invite cards; a sheet names the tab.
Item {
    id: sheet

    property int tab: 2

    width: 1280
    height: 720

    Component.onCompleted: {
        Client.texts.buttonShowTops = "Рейтинги";
        Client.texts.buttonInviteFriend = "Пригласить друзей";
    }

    GroupTops {
        anchors.fill: parent
        popUp: TopsSample {
            ids: [-2147483648, -7, -3, -5]
            selectedTab: sheet.tab
            acTops: [
                TopsBoard {
                    name: "Друзья"
                },
                TopsBoard {
                    name: "ELO"
                    players: [[31, "Марисоль", 1820, false, true], [32, "Нана Роза", 1745, true, false], [7, "Я", 1600, false, true], [34, "Аглая Константиновна Преображенская", 1490, false, true]]
                },
                TopsBoard {
                    name: "Везунчики"
                    players: [[31, "Марисоль", 42, true, true], [32, "Нана Роза", 37, false, false], [33, "Томас", 20, false, true], [34, "Аглая Константиновна Преображенская", 12, false, true], [35, "Без места", 5, false, true, 2147483647]]
                },
                TopsBoard {
                    name: "Дарители"
                    players: [[31, "Марисоль", 15, true, true], [33, "Томас", 9, false, true], [7, "Я", 4, false, true]]
                }
            ]
        }
    }
}
