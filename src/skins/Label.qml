import QtQuick

// A label on colour: white type with a thin outline and a drop below it in the darkest
// shade of the surface. A text too long for its width shrinks down to minimumScale of its
// size, then elides; it never spills.
Item {
    id: label

    property alias text: face.text
    property alias font: face.font
    property alias color: face.color
    property alias horizontalAlignment: face.horizontalAlignment
    property alias verticalAlignment: face.verticalAlignment
    property alias wrapMode: face.wrapMode
    property alias maximumLineCount: face.maximumLineCount
    property alias elide: face.elide
    property color shade: Theme.night
    // An outline and drop of 7% of the type size, as the look asks.
    property bool outlined: true
    property real minimumScale: 0.6
    // A look of Filters (Filters.labelGreen, ...): its outline and drop take the place
    // of shade's, each shown only when the look has one.
    property var style: null

    readonly property bool hasOutline: style ? style.outlined : outlined
    readonly property color outlineColor: style ? style.outline : shade
    readonly property bool hasDrop: style ? style.dropped : outlined
    readonly property color dropColor: style ? style.drop : shade
    readonly property point dropOffset: style ? Qt.point(style.dropX, style.dropY) : Qt.point(0, face.font.pixelSize * 0.07)

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    Text {
        id: drop

        // A copy of the face's text drawn as its drop: whoever reads the screen's texts
        // reads the face alone.
        readonly property bool echo: true

        anchors.fill: parent
        anchors.leftMargin: label.dropOffset.x
        anchors.rightMargin: -label.dropOffset.x
        anchors.topMargin: label.dropOffset.y
        anchors.bottomMargin: -label.dropOffset.y
        visible: label.hasDrop && face.text.length > 0
        text: face.text
        font: face.font
        color: label.dropColor
        style: label.hasOutline ? Text.Outline : Text.Normal
        styleColor: label.dropColor
        horizontalAlignment: face.horizontalAlignment
        verticalAlignment: face.verticalAlignment
        wrapMode: face.wrapMode
        maximumLineCount: face.maximumLineCount
        elide: face.elide
        fontSizeMode: face.fontSizeMode
        minimumPixelSize: face.minimumPixelSize
    }

    Text {
        id: face

        anchors.fill: parent
        color: Theme.textOnDark
        font: Theme.fontBlack
        style: label.hasOutline ? Text.Outline : Text.Normal
        styleColor: label.outlineColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.max(8, Math.floor(font.pixelSize * label.minimumScale))
    }
}
