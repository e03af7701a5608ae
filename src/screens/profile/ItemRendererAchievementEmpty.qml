import QtQuick
import Tesselo.Screens

// A place for an achievement not earned yet: the background alone.
ProfileCell {
    property var profile: null

    back: "MCUserInfoAchievementBg"
    opacity: 0.55
}
