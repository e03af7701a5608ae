import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The menu's cards: single game and lottery on the left, the big play card in the
// middle, the tournament on the right, and below them quests, leaderboards, invite and
// the social login. Training and special offers lead nowhere, so they are not laid;
// the sibling game's card stands in the lobby's second row.
Item {
    id: menu

    readonly property QtObject rules: Lobby.menu
    // The player came in through the social network: no social login to offer.
    property bool socialLook: false

    Binding {
        target: menu.rules
        property: "buttonPlay"
        value: buttonPlay
    }

    PlaySingleBtnSkin {
        objectName: "buttonPlaySingle"
        x: 32
        y: 0
        text: Client.texts.buttonPlaySingle
        onClicked: menu.rules.onClickButtonPlaySingle()
    }

    LotteryBtnSkin {
        objectName: "buttonLottery"
        x: 32
        y: 266
        text: Client.texts.buttonLottery
        onClicked: menu.rules.onClickButtonLottery()
    }

    PlayBtnSkin {
        id: buttonPlay

        objectName: "buttonPlay"
        x: 348
        y: 0
        text: Client.texts.buttonPlay
        // The one orange action of the lobby, under the host's text on the felt.
        labelShade: "#8A3A00"
        onClicked: menu.rules.onClickButtonPlay()

        ResizableMC {
            x: 142
            y: 250
            width: 300
            height: 90
            mc: "MCButtonOrangeBigUp"
        }
    }

    TournamentCard {
        objectName: "buttonTournament"
        x: 948
        y: 0
        text: Client.texts.buttonTournament
        onClicked: menu.rules.onClickButtonTournament()
    }

    QuestsBtnSkin {
        objectName: "buttonQuests"
        x: 348
        y: 376
        text: Client.texts.buttonQuests
        onClicked: menu.rules.onClickButtonQuests()
    }

    TopsBtnSkin {
        objectName: "buttonTops"
        x: 548
        y: 376
        text: Client.texts.buttonShowTops
        onClicked: menu.rules.onClickButtonTops()
    }

    InviteCard {
        objectName: "btnInviteFriend"
        x: 748
        y: 376
        text: Client.texts.buttonInviteFriend
        onClicked: menu.rules.onClickButtonInviteFriend()
    }

    FacebookBtnSkin {
        objectName: "buttonFacebook"
        x: 948
        y: 376
        visible: !menu.socialLook
        // Long translations take a third line rather than an ellipsis.
        labelLines: 3
        text: Client.texts.buttonFacebook
        onClicked: menu.rules.onClickButtonFacebook()
    }
}
