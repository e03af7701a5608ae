import QtQuick
import Tesselo.Skins

// The track of a vertical scroll bar: the same well in every state; the bar's own
// states fade it.
Item {
    property alias image: image

    implicitWidth: Arts.naturalSize("MCVScrollBarTrack").width
    implicitHeight: Arts.naturalSize("MCVScrollBarTrack").height

    ResizableMC {
        id: image

        objectName: "image"
        mc: "MCVScrollBarTrack"
        x: (parent.width - width) / 2
        width: Arts.naturalSize("MCVScrollBarTrack").width
        height: parent.height
    }
}
