import QtQuick
import Tesselo.Skins

// A check box: the box, the green check over it while checked, and the label to its
// right. Disabled, the whole box fades to 0.5, check and all. The focus outline goes
// round the box alone, not the label.
SkinButton {
    id: control

    readonly property size box: Arts.naturalSize("MCCheckBox")
    // Between the box and its label, in pixels.
    readonly property real gap: 12

    checkable: true
    focusPolicy: Qt.StrongFocus
    opacity: baseState === "disabled" ? 0.5 : 1
    leftPadding: box.width + (text.length > 0 ? gap : 0)
    background: boxes

    contentItem: Label {
        objectName: "labelDisplay"
        visible: text.length > 0
        text: control.text
        outlined: false
        horizontalAlignment: Text.AlignLeft
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.body
        })
    }

    Item {
        id: boxes

        implicitWidth: control.box.width
        implicitHeight: control.box.height

        Art {
            id: boxArt

            objectName: "box"
            name: "MCCheckBox"
            anchors.verticalCenter: parent.verticalCenter
        }
        StatePiece {
            objectName: "check"
            anchors.centerIn: boxArt
            shown: control.selected
            art: "MCCheckGreen"
        }
        Rectangle {
            visible: control.visualFocus
            anchors.fill: boxArt
            anchors.margins: -3
            radius: Theme.radiusTag + 3
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 2
        }
    }
}
