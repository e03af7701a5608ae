import QtQuick
import Tesselo.Skins

// What the four cells of the profile's strips share: a square on its own background
// art, 230 units a side, drawn at k pixels a unit, with an optional round icon loaded
// from the web and up to two labels over the lower band. Taps go to the strip.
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

    Label {
        objectName: "title"
        visible: text.length > 0
        x: 20 * cell.k
        y: 162 * cell.k
        width: cell.width - 40 * cell.k
        height: (cell.caption.length > 0 ? 26 : 46) * cell.k
        text: cell.title
        color: cell.titleColor
        outlined: cell.titleColor === Theme.textOnDark
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Math.max(1, Math.round(24 * cell.k))
        })
    }

    Label {
        objectName: "caption"
        visible: text.length > 0
        x: 20 * cell.k
        y: 188 * cell.k
        width: cell.width - 40 * cell.k
        height: 22 * cell.k
        text: cell.caption
        color: Theme.amount
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: Math.max(1, Math.round(20 * cell.k))
        })
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: cell.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: cell.tapped()
    }
}
