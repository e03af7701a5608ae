import QtQuick
import Tesselo.Skins

// The bar of the turn in progress: whose turn it is and how much of it is left, in a
// dark well with a light lower edge. It shows the timer it is given.
Item {
    id: bar

    property QtObject timer: null
    property string label
    property color fill: Theme.green

    implicitWidth: 372
    implicitHeight: 38

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.night
        border.color: Theme.lagoon
        border.width: 2
    }

    Label {
        objectName: "labelTurn"
        x: 18
        width: 96
        height: bar.height
        horizontalAlignment: Text.AlignLeft
        text: bar.label
        font: Qt.font({ family: Theme.family, weight: Font.Black, pixelSize: 19 })
    }

    Rectangle {
        id: well

        x: 120
        y: 9
        width: bar.width - x - 12
        height: bar.height - 18
        radius: height / 2
        color: Theme.navy

        Rectangle {
            objectName: "progress"
            width: Math.max(well.height, well.width * (bar.timer ? bar.timer.frame / 500 : 0))
            height: well.height
            radius: height / 2
            visible: bar.timer !== null && bar.timer.frame > 0
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.lighter(bar.fill, 1.35)
                }
                GradientStop {
                    position: 1
                    color: Qt.darker(bar.fill, 1.25)
                }
            }
        }
    }
}
