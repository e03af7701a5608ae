import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// A received gift: its icon and the giver's name. userInfo is the shown player's
// record, for the cell's look.
ProfileCell {
    property var profile: null
    property QtObject userInfo: profile ? profile.userInfo : null

    back: "MCUserInfoGiftBg"
    tappable: true
    titleColor: Theme.textOnIvory
    picture: profile ? profile.cellPicture(item) : ""
    title: item ? item.name : ""
}
