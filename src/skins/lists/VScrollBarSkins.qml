import QtQuick
import QtQuick.Templates as T
import Tesselo.Skins

// A vertical scroll bar: an arrow at each end, the track between them and the thumb on
// the track. Its state is "normal", "disabled" while the bar is disabled, or "inactive"
// while there is nothing to scroll: then the thumb hides and the arrows stop reacting.
// Disabled or inactive, the whole bar shows at 0.5.
T.ScrollBar {
    id: control

    readonly property string skinState: !enabled ? "disabled" : size >= 1 ? "inactive" : "normal"
    // The shortest the thumb gets, in pixels.
    readonly property real shortestThumb: 24

    orientation: Qt.Vertical
    implicitWidth: Math.max(32, decrement.implicitWidth)
    implicitHeight: Math.max(32, decrement.implicitHeight + increment.implicitHeight + shortestThumb)
    topPadding: decrement.height + 2
    bottomPadding: increment.height + 2
    topInset: topPadding
    bottomInset: bottomPadding
    minimumSize: availableHeight > 0 ? Math.min(1, shortestThumb / availableHeight) : 0
    opacity: skinState === "normal" ? 1 : 0.5

    background: VScrollBarTrackSkin {
        objectName: "track"
    }

    contentItem: VScrollBarThumbSkin {
        objectName: "thumb"
        visible: control.skinState !== "inactive"
    }

    VScrollBarArrow {
        id: decrement

        objectName: "decrementButton"
        anchors.horizontalCenter: parent.horizontalCenter
        enabled: control.skinState === "normal"
        onClicked: control.decrease()
    }
    VScrollBarArrow {
        id: increment

        objectName: "incrementButton"
        towardsEnd: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        enabled: control.skinState === "normal"
        onClicked: control.increase()
    }
}
