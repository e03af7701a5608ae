import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import "parts"

// Every row look of the leaderboards side by side: the rating, luck and gift boards'
// players, a row without place, and an invite card, in Russian on the luckers board.
Item {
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
            selectedTab: 2
            acTops: [
                TopsBoard {
                    name: "Друзья"
                },
                TopsBoard {
                    name: "ELO"
                    players: [[31, "Марисоль", 1820, false, true], [7, "Я", 1600, true, true]]
                },
                TopsBoard {
                    name: "Везунчики"
                    players: [[31, "Марисоль", 42, true, true], [32, "Нана Роза", 37, false, false], [33, "Томас", 20, false, true], [34, "Аглая Константиновна Преображенская", 12, false, true], [35, "Без места", 5, false, true, 2147483647]]
                },
                TopsBoard {
                    name: "Дарители"
                    players: [[31, "Марисоль", 15, true, true]]
                }
            ]
        }
    }
}
