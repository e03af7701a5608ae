import QtQuick
import Tesselo.Skins

// The Join button of the tournament: the host's label with a second line below it, the
// entry fee or the tournament's chips, which the tournament writes into labelText.
// Disabled, both lines turn white with a slate outline.
StretchButton {
    id: control

    property string labelText
    readonly property bool off: face === "disabled"
    readonly property color lineShade: off ? disabledShade : "#14490F"
    // The host's label takes this share of the face's height, the second line the rest.
    readonly property real titleShare: 0.58

    upArt: "MCButtonJoinTournamentUp"
    overArt: "MCButtonJoinTournamentOver"
    disabledArt: "MCButtonJoinTournamentDisabled"
    // The green face sits inside a gold rim: the lines centre on the face.
    topPadding: 8
    bottomPadding: 20
    leftPadding: 18
    rightPadding: 18

    contentItem: Item {
        implicitWidth: Math.max(children[0].implicitWidth, children[1].implicitWidth)
        implicitHeight: children[0].implicitHeight + children[1].implicitHeight

        Label {
            objectName: "label"
            width: parent.width
            height: parent.height * control.titleShare
            text: control.text
            color: control.off ? "#FFFFFF" : Theme.textOnDark
            shade: control.lineShade
            font: Qt.font({
                family: Theme.family,
                weight: Font.Black,
                pixelSize: Theme.button
            })
        }
        Label {
            objectName: "labelText"
            y: parent.height * control.titleShare
            width: parent.width
            height: parent.height * (1 - control.titleShare)
            text: control.labelText
            color: control.off ? "#FFFFFF" : Theme.amount
            shade: control.lineShade
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: Theme.caption
            })
        }
    }
}
