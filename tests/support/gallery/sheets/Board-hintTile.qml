// Ten seconds into my turn: the best tile bounces with its sparkle.
import QtQuick
import "parts"

BoardMoment { moment: "hintTile" }
