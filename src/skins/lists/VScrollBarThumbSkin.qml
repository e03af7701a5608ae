import QtQuick
import Tesselo.Skins

// The thumb of a vertical scroll bar, stretched to the length the bar gives it; the same
// in every state.
Item {
    property alias image: image

    implicitWidth: Arts.naturalSize("MCVScrollBarThumb").width
    implicitHeight: Arts.naturalSize("MCVScrollBarThumb").height

    ResizableMC {
        id: image

        objectName: "image"
        mc: "MCVScrollBarThumb"
        x: (parent.width - width) / 2
        width: Arts.naturalSize("MCVScrollBarThumb").width
        height: parent.height
    }
}
