import QtQuick
import Tesselo.Screens
import "parts"

// The own profile of a newcomer: no duel button, no games yet, nothing earned or given.
Item {
    width: 1280
    height: 720

    GUserInfo {
        anchors.fill: parent
        popUp: ProfileSample {
            own: true
            name: "Marisol"
            photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png"
            online: false
            _vip: false
            _ELO: 1200
            chipsText: "10,000"
            labelWon: "Games won total : 0"
            labelWins: "Win percentage : 0 %"
            labelWinsInRow: "Win streak : 0"
            labelLastPlayTime: "Last play time : "
        }
    }
}
