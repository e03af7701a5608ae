// The deal: the boneyard has landed, and both hands rest in their panels.
import QtQuick
import "parts"

BoardMoment { moment: "deal" }
