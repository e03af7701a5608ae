// My tile lifted under a finger, the preview standing at the end it would join.
import QtQuick
import "parts"

BoardMoment { moment: "drag" }
