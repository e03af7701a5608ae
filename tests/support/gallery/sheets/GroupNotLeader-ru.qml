import QtQuick
import Tesselo.Screens
import "parts"

// The lost lead in Russian, whose words run longest.
NoticeSheet {
    GroupNotLeader {
        anchors.centerIn: parent
        popUp: NoticeSample {
            title: "Вы больше не лидер турнира"
            text: "Вы больше не лидер турнира «Весенний кубок для самых настойчивых игроков в домино»"
            text2: "Ваше место: 4"
            text3: "У вас 3950 очков"
        }
    }
}
