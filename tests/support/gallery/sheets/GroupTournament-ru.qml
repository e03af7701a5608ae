import QtQuick
import Tesselo.Skins
import Tesselo.Screens
import Tesselo.Gallery

// The tournament pop-up after joining in Russian, whose words run longest.
Rectangle {
    width: 1280
    height: 720
    color: Theme.scrim

    TournamentScript {
        id: script

        texts: ({
                name: "Кубок террасы для самых настойчивых",
                popUpTournamentTimeToEnd: "До конца",
                popUpTournamentPrizes: "Призы",
                popUpTournamentText: "Выиграйте как можно больше турнирных фишек до конца турнира. Лучшие игроки получат призы!",
                popUpTournamentButtonPlay: "Играть",
                hour1: "час",
                hour2: "часа",
                hour3: "часов",
                minute1: "минута",
                minute2: "минуты",
                minute3: "минут",
                second1: "секунда",
                second2: "секунды",
                second3: "секунд"
            })
        moment: "joined"
    }

    GroupTournament {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        popUp: script.popUp
    }
}
