import QtQuick
import Tesselo.Skins

// The frame of a list row: an ivory card, or a teal one for rows that stand out (an
// invitation among players, say). The row's content goes inside, with room round it.
Item {
    id: row

    property bool teal: false
    default property alias content: body.data
    // Room inside the card, in pixels; the foot leaves the card's lip free.
    property real padding: 12
    readonly property real lip: 6

    implicitWidth: Arts.naturalSize("MCRowIvory").width
    implicitHeight: Arts.naturalSize("MCRowIvory").height

    StatePiece {
        anchors.fill: parent
        shown: !row.teal
        stretched: "MCRowIvory"
    }
    StatePiece {
        anchors.fill: parent
        shown: row.teal
        stretched: "MCRowTeal"
    }

    Item {
        id: body

        objectName: "body"
        x: row.padding
        y: row.padding
        width: row.width - 2 * row.padding
        height: row.height - 2 * row.padding - row.lip
    }
}
