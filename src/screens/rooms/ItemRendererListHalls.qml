import QtQuick
import Tesselo.Skins

// A hall's tab: the stake or the all-in title beside a chip, the all-in and VIP marks
// above it, over teal tab art that brightens under the pointer and turns gold and
// taller for the hall the player is in.
SkinButton {
    id: tab

    property QtObject hall: null
    property bool current: false
    // Pixels per unit of the pop-up; heights in units.
    property real u: 1
    readonly property real idleHeight: 36
    readonly property real currentHeight: 44

    readonly property string art: current ? "MCTabButtonSelectedUp" : baseState === "over" ? "MCTabButtonOver" : "MCTabButtonUp"

    height: Math.round(currentHeight * u)
    background: Item {
        StatePiece {
            shown: tab.art === "MCTabButtonUp"
            y: parent.height - height
            width: parent.width
            height: Math.round(tab.idleHeight * tab.u)
            stretched: "MCTabButtonUp"
        }
        StatePiece {
            shown: tab.art === "MCTabButtonOver"
            y: parent.height - height
            width: parent.width
            height: Math.round(tab.idleHeight * tab.u)
            stretched: "MCTabButtonOver"
        }
        StatePiece {
            shown: tab.art === "MCTabButtonSelectedUp"
            anchors.fill: parent
            stretched: "MCTabButtonSelectedUp"
        }
    }

    contentItem: Item {
        // An idle tab is lower: what it shows sits lower with it.
        readonly property real drop: tab.current ? 0 : (tab.currentHeight - tab.idleHeight) * tab.u

        Row {
            y: parent.drop + (parent.height - parent.drop - height) / 2
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Math.round(4 * tab.u)

            Art {
                anchors.verticalCenter: parent.verticalCenter
                name: "MCChipIcon"
                width: Math.round(18 * tab.u)
                height: width
            }
            Label {
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, tab.width - Math.round(32 * tab.u))
                height: Math.round(26 * tab.u)
                text: tab.hall ? tab.hall.name : ""
                color: tab.current ? Theme.textOnGold : Theme.textOnDark
                outlined: !tab.current
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Math.round(18 * tab.u)
                })
            }
        }
    }

    Art {
        objectName: "allInMark"
        visible: tab.hall !== null && tab.hall.allIn
        name: "MCAllIn"
        width: Math.round(20 * tab.u)
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        // Side by side with the VIP mark in a hall that is both.
        anchors.horizontalCenterOffset: tab.hall !== null && tab.hall.vip ? -Math.round(26 * tab.u) : 0
        y: (tab.current ? 0 : (tab.currentHeight - tab.idleHeight) * tab.u) - height / 2
    }
    Art {
        objectName: "vipMark"
        visible: tab.hall !== null && tab.hall.vip
        name: "MCVIP"
        width: Math.round(28 * tab.u)
        height: Math.round(13 * tab.u)
        anchors.horizontalCenter: parent.horizontalCenter
        y: (tab.current ? 0 : (tab.currentHeight - tab.idleHeight) * tab.u) - height / 2
    }
}
