import QtQuick
import Tesselo.Skins

// A tab of a screen's header: gold and taller while it is the current one, teal
// otherwise, standing on the header's lower edge.
SkinButton {
    id: control

    readonly property string tabArt: selected ? "MCTabOn" : "MCTabOff"

    leftPadding: 20
    rightPadding: 20
    topPadding: 4
    bottomPadding: 4

    background: Item {
        implicitWidth: Arts.naturalSize("MCTabOn").width
        implicitHeight: Arts.naturalSize("MCTabOn").height

        StatePiece {
            shown: !control.selected
            y: parent.height - Arts.naturalSize("MCTabOff").height
            width: parent.width
            height: Arts.naturalSize("MCTabOff").height
            stretched: "MCTabOff"
        }
        StatePiece {
            shown: control.selected
            anchors.fill: parent
            stretched: "MCTabOn"
        }
    }

    contentItem: Label {
        text: control.text
        color: control.selected ? Theme.textOnGold : Theme.textOnDark
        outlined: !control.selected
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: Theme.body
        })
        // An idle tab is lower: its label sits lower with it.
        transform: Translate {
            y: control.selected ? 0 : (Arts.naturalSize("MCTabOn").height - Arts.naturalSize("MCTabOff").height) / 2
        }
    }
}
