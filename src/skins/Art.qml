import QtQuick
import Tesselo.Skins

// A piece of the client's art by name, drawn at the resolution at which it is shown.
// Without a size of its own it takes the piece's natural size. An unknown name, or a
// piece that cannot be drawn, leaves it empty. The picture is a child: an Image's own
// implicit size follows what it loaded, which would feed back into the size asked for.
Item {
    id: art

    property string name
    // Set by ResizableMC: the piece is redrawn at this item's size instead of scaled.
    property bool stretches: false
    readonly property alias status: picture.status

    readonly property size natural: name.length > 0 ? Arts.naturalSize(name) : Qt.size(0, 0)

    implicitWidth: natural.width
    implicitHeight: natural.height

    Image {
        id: picture

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
        cache: true
        source: {
            if (art.name.length === 0 || art.natural.width <= 0)
                return "";
            if (!art.stretches)
                return "image://art/" + art.name;
            return "image://art/%1@%2x%3".arg(art.name).arg(Math.round(Math.max(art.width, 1))).arg(Math.round(Math.max(art.height, 1)));
        }
        sourceSize.width: Math.ceil(Math.max(art.width, 1) * Theme.pixelScale)
        sourceSize.height: Math.ceil(Math.max(art.height, 1) * Theme.pixelScale)
    }
}
