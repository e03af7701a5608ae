import QtQuick
import Tesselo.Screens
import "parts"

// A profile whose name is long and written right to left, with a chips count in the
// billions and long language texts.
Item {
    width: 1280
    height: 720

    ProfileCells {
        id: sampleCells
    }

    GUserInfo {
        anchors.fill: parent
        popUp: ProfileSample {
            name: "عبد الرحمن بن محمد بن عبد الله الفاطمي الأندلسي"
            chipsText: "1,234,567,890"
            _ELO: 2791
            labelWon: "Total des parties gagnées depuis l'inscription : 128934"
            labelRegisteredSince: "Inscrit depuis le : 2015/03/01 10:00:00 (heure du serveur)"
            earned: sampleCells.achievements
            received: sampleCells.gifts
            achievements: 4
            gifts: 5
        }
    }
}
