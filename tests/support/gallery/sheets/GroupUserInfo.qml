import QtQuick
import Tesselo.Screens
import "parts"

// The profile as a pop-up over the dimmed lobby, centred as the queue places it:
// two achievements, five gifts.
DuelSheet {
    ProfileCells {
        id: sampleCells
    }

    GroupUserInfo {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        popUp: ProfileSample {
            cells: 6
            earned: [sampleCells.a1, sampleCells.a4]
            received: sampleCells.gifts
            achievements: 2
            gifts: 5
        }
    }
}
