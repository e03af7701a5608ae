import QtQuick

// The frame of the tournament's notices, with the picture of this one and the tournament's first three.
TournamentNoticeFrame {
    objectName: "GroupBecomeLeader"
    picture: "MCMedal1"
    showsLeaders: true
}
