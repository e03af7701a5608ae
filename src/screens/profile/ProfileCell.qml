import QtQuick
import Tesselo.Skins

// What the four cells of the profile's strips share: a square on its own background
// art, 230 units a side, drawn at k pixels a unit, with an optional round icon loaded
// from the web, a title over the lower band and a count at the upper corner. Taps go
// to the strip.
Item {
    id: cell

    property QtObject item: null
    property real k: 1
    property string back
    property string picture
    property string title
    property string caption
    property bool tappable: false
    property color titleColor: Theme.textOnDark

    signal tapped

    width: 230 * k
    height: 230 * k

    Art {
        anchors.fill: parent
        name: cell.back
    }

    // Fetched through the client's own HTTP, as every picture from outside is.
    RoundPicture {
        objectName: "icon"
        visible: cell.picture.length > 0
        x: (cell.width - width) / 2
        y: 24 * cell.k
        width: 132 * cell.k
        height: width
        source: cell.picture
        pixelScale: Theme.pixelScale
    }

    // The title has the lower band to itself; the count sits at the upper corner, so
    // that neither is squeezed below reading size in the small cells.
    Label {
        objectName: "title"
        visible: text.length > 0
        x: 14 * cell.k
        y: 164 * cell.k
        width: cell.width - 28 * cell.k
        height: 50 * cell.k
        text: cell.title
        // A long title is cut rather than shrunk past reading.
        minimumScale: 0.75
        color: cell.titleColor
        outlined: cell.titleColor === Theme.textOnDark
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Math.max(1, Math.round(32 * cell.k))
        })
    }

    Label {
        objectName: "caption"
        visible: text.length > 0
        x: cell.width - width - 14 * cell.k
        y: 10 * cell.k
        width: 90 * cell.k
        height: 40 * cell.k
        horizontalAlignment: Text.AlignRight
        text: cell.caption
        color: Theme.amount
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: Math.max(1, Math.round(30 * cell.k))
        })
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: cell.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: cell.tapped()
    }
}
