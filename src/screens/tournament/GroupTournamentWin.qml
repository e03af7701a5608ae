import QtQuick

// The frame of the tournament's notices, with the picture of this one.
TournamentNoticeFrame {
    objectName: "GroupTournamentWin"
    picture: "MCIconTournamentWin"
    showsLeaders: false
}
