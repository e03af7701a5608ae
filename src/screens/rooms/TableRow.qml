import QtQuick

// The common part of the rows of the table list: the entry shown, whether the row is
// the list's choice, the pop-up's unit and the tap that chooses the row. The members
// add their art and labels in units; no row draws a list background of its own, and a
// disabled row keeps its full opacity.
Item {
    id: row

    property QtObject entry: null
    property bool selected: false
    // Pixels per unit of the pop-up.
    property real u: 1
    readonly property bool hovered: area.containsMouse
    // The sizes in units that every member shares.
    readonly property real avatarSize: 48
    readonly property real nameSize: 15
    readonly property real captionSize: 12
    readonly property real buttonTextSize: 15

    signal tapped

    function px(units) {
        return Math.round(units * u);
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.tapped()
    }
}
