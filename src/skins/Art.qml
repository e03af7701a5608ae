import QtQuick

// A piece of the client's art by name, drawn at the resolution at which it is shown.
// Without a size of its own it takes the piece's natural size. An unknown name, or a
// piece that cannot be drawn, leaves it empty.
Image {
    id: art

    property string name
    // Set by ResizableMC: the piece is redrawn at this item's size instead of scaled.
    property bool stretches: false

    readonly property size natural: name.length > 0 ? Arts.naturalSize(name) : Qt.size(0, 0)

    implicitWidth: natural.width
    implicitHeight: natural.height
    fillMode: Image.PreserveAspectFit
    smooth: true
    cache: true
    source: {
        if (name.length === 0 || natural.width <= 0)
            return "";
        if (!stretches)
            return "image://art/" + name;
        return "image://art/%1@%2x%3".arg(name).arg(Math.round(Math.max(width, 1))).arg(Math.round(Math.max(height, 1)));
    }
    sourceSize.width: Math.ceil(Math.max(width, 1) * Theme.pixelScale)
    sourceSize.height: Math.ceil(Math.max(height, 1) * Theme.pixelScale)
}
