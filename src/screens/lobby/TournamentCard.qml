import Tesselo.Skins

// The tournament's card: the trophy on berry, the host's text on the band below. It
// shows no jackpot: that figure comes with the tournament itself.
PictureButton {
    art: "MCTournamentBtn"
    labelArea: Qt.rect(12, 296, 276, 44)
    labelSize: Theme.card
}
