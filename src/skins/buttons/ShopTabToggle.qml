import QtQuick
import Tesselo.Skins

// The family of the shop's tabs: the tab's frame at the bottom, taller and gold while
// selected, then the tab's picture and its label. Disabled they look like enabled ones.
StateArtButton {
    id: control

    property string tabArt
    // Between the picture and the label, in pixels.
    readonly property real gap: 8

    checkable: true
    upArt: "MCShopBtnUnselected"
    selectedArt: "MCShopBtnSelected"
    alignBottom: true
    disabledOpacity: 1
    leftPadding: 14
    rightPadding: 14
    topPadding: selected ? 6 : 14
    bottomPadding: 4
    shade: selected ? Theme.goldOutline : Theme.night

    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: control.gap

            Art {
                objectName: "tabArt"
                name: control.tabArt
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, control.availableWidth - parent.children[0].width - control.gap)
                text: control.text
                shade: control.shade
                color: control.selected ? Theme.textOnGold : Theme.textOnDark
                outlined: !control.selected
                font: control.labelFont
            }
        }
    }
}
