import QtQuick
import Tesselo.Screens
import "parts"

// Another player's profile: online, VIP, four achievements and five gifts, one from a
// player with a long name and one from a name written right to left.
Item {
    width: 1280
    height: 720

    ProfileCells {
        id: sampleCells
    }

    GUserInfo {
        anchors.fill: parent
        popUp: ProfileSample {
            earned: sampleCells.achievements
            received: sampleCells.gifts
            achievements: 4
            gifts: 5
        }
    }
}
