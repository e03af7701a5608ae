pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins

// The stepper: the chosen entry of a list between a minus and a plus button, one entry
// a click, stopping at the first and the last. Its label blurs briefly at every change
// and once when the stepper is made. Bottom to top: the background, the buttons, the
// label.
Item {
    id: root

    property alias dataProvider: rule.dataProvider
    property alias selectedIndex: rule.selectedIndex
    property bool bgVisible: true
    readonly property alias bg: bg
    readonly property alias buttonMinus: buttonMinus
    readonly property alias buttonPlus: buttonPlus
    readonly property alias textDisplay: textDisplay

    implicitWidth: bg.implicitWidth
    implicitHeight: Math.max(bg.implicitHeight, buttonMinus.implicitHeight)

    PlusMinus {
        id: rule

        scaleY: root.scale
    }

    Art {
        id: bg

        objectName: "bg"
        name: "MCNumericStepperBg"
        anchors.centerIn: parent
        visible: root.bgVisible
    }

    ButtonMinusSkin {
        id: buttonMinus

        objectName: "buttonMinus"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        onClicked: rule.stepDown()
    }

    ButtonPlusSkin {
        id: buttonPlus

        objectName: "buttonPlus"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onClicked: rule.stepUp()
    }

    Label {
        id: textDisplay

        objectName: "textDisplay"
        anchors.left: buttonMinus.right
        anchors.right: buttonPlus.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        text: rule.entryText
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: Theme.button
        })
        color: Theme.amount
        layer.enabled: rule.blurring
        layer.effect: VerticalBlur {
            blur: rule.blur
        }
    }
}
