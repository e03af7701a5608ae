import QtQuick
import Tesselo.Skins

// A plain list: a background, and above it the view through which the rows are seen and
// scrolled, with no vertical scroll bar. It is never narrower than 112, and disabled it
// shows its rows at 0.5. The rows come from the host through model and delegate.
Item {
    id: list

    property alias model: scroller.model
    property alias delegate: scroller.delegate
    property alias spacing: scroller.spacing
    property alias bgFill: background.color
    property alias bgRadius: background.radius
    property alias scroller: scroller
    readonly property alias dataGroup: scroller.contentItem
    readonly property real minimumWidth: 112
    // Makes the drop indicator when the host needs one.
    property Component dropIndicator: ListWithoutVerticalScrollerSkinInnerClass0 {}

    implicitWidth: Math.max(minimumWidth, scroller.contentItem.childrenRect.width)
    implicitHeight: scroller.contentHeight
    opacity: enabled ? 1 : 0.5

    Rectangle {
        id: background

        objectName: "background"
        anchors.fill: parent
        color: "transparent"
        radius: Theme.radiusButton
    }

    ListView {
        id: scroller

        objectName: "scroller"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Component.onCompleted: contentItem.objectName = "dataGroup"
    }
}
