// The largest hand there is, 21 tiles, in my panel beside the boneyard's last two.
import QtQuick
import "parts"

BoardMoment { moment: "fullHand" }
