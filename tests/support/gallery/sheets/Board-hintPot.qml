// Ten seconds into my turn to draw: the arrow points at the boneyard.
import QtQuick
import "parts"

BoardMoment { moment: "hintPot" }
