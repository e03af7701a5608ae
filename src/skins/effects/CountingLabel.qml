pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins

// The look of a counting label: the number its count has reached, blurred vertically
// while the count runs and drawn plainly otherwise. LabelNumber and LabelDelayNumber
// give it their counts.
Item {
    id: root

    // A numeric text to count to.
    property string text
    property NumberCount count: null
    readonly property real num: count ? count.num : 0
    readonly property real finalNum: count ? count.finalNum : 0
    property alias font: label.font
    property alias color: label.color
    property alias shade: label.shade
    property alias style: label.style
    property alias horizontalAlignment: label.horizontalAlignment

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label

        anchors.fill: parent
        text: root.count ? root.count.shown : ""
        layer.enabled: root.count !== null && root.count.counting
        layer.effect: VerticalBlur {
            blur: root.count ? root.count.blur : 0
        }
    }
}
