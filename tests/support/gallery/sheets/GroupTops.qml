import QtQuick
import Tesselo.Screens
import "parts"

// The leaderboards on the overall board: the first three with their medals, a VIP
// player, the own row on teal, a name too long for its row, and invite cards below.
Item {
    width: 1280
    height: 720

    GroupTops {
        anchors.fill: parent
        popUp: TopsSample {
            ids: [-2147483648, 0, -7, -3, -5, 12]
            acTops: [
                TopsBoard {
                    name: "Friends"
                },
                TopsBoard {
                    name: "Top 30"
                    players: [[31, "Marisol", 2450000, true, true], [32, "Nana Rosa", 1980500, false, false], [33, "Tomás", 1200000, false, true], [7, "Me, myself", 880000, false, true], [35, "Bartholomew Fitzgerald-Montgomery the Third", 640000, true, false], [36, "Aiko", 500000, false, true], [37, "Lena", 410000, false, false]]
                },
                TopsBoard {
                    name: "ELO"
                },
                TopsBoard {
                    name: "Luckers"
                },
                TopsBoard {
                    name: "Givers"
                },
                TopsBoard {
                    name: "Spring Cup"
                }
            ]
        }
    }
}
