import QtQuick
import Tesselo.Screens

// An earned achievement: its icon, its title and, when the server counts it, the count.
ProfileCell {
    property var profile: null

    back: "MCUserInfoAchievementBg"
    tappable: true
    picture: profile ? profile.cellPicture(item) : ""
    title: profile ? profile.achievementTitle(item) : ""
    caption: item && item.count > 0 ? "x" + item.count : ""
}
