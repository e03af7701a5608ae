import QtQuick
import Tesselo.Skins

// A leaderboard's tab: the board's name on a lagoon pill, on a gold one while it is
// the chosen board. Hovering changes nothing; the tab draws no background of its own.
SkinButton {
    id: tab

    property string name

    height: 60
    text: name
    leftPadding: 16
    rightPadding: 16

    background: Item {
        StatePiece {
            anchors.fill: parent
            shown: !tab.checked
            stretched: "MCTabNormal"
        }
        StatePiece {
            anchors.fill: parent
            shown: tab.checked
            stretched: "MCTabSelected"
        }
    }
    contentItem: Label {
        objectName: "labelName"
        text: tab.text
        color: tab.checked ? Theme.textOnGold : Theme.textOnDark
        outlined: !tab.checked
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Theme.body
        })
    }
}
