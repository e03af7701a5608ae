pragma ComponentBehavior: Bound
import QtQuick
import Tesselo.Skins

// The single game's progress bar: a dark well 450 high whose orange fill rises with the
// score, and beside it a column of the steps, the highest at the top, each as tall as its
// share of the bar and lit once the score has reached it. Heights and rows are the
// screen's; the view animates the fill towards each new height over a second.
Item {
    id: bar

    property QtObject progress: null
    readonly property real barHeight: 450
    readonly property real fillHeight: progress ? progress.fillHeight : 16

    objectName: "groupSingleGameProgress"
    width: 96
    height: barHeight + 24

    Rectangle {
        objectName: "background"
        width: 40
        height: parent.height
        radius: 20
        border.width: 3
        border.color: Theme.gold
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.night
            }
            GradientStop {
                position: 1
                color: Theme.navy
            }
        }

        Rectangle {
            id: imageBg

            objectName: "imageBg"
            x: 6
            y: parent.height - 6 - height
            width: parent.width - 12
            height: bar.fillHeight
            radius: width / 2
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.goldLight
                }
                GradientStop {
                    position: 1
                    color: Theme.orange
                }
            }

            Behavior on height {
                NumberAnimation {
                    duration: 1000
                    easing.type: Easing.OutCubic
                }
            }
        }
    }

    Column {
        objectName: "listSteps"
        x: 48
        y: 12

        Repeater {
            model: bar.progress ? bar.progress.steps : []

            Item {
                id: step

                required property var modelData
                required property int index

                objectName: "step" + step.index
                width: 44
                height: step.modelData.height

                Rectangle {
                    anchors.top: parent.top
                    width: 44
                    height: Math.min(28, parent.height)
                    radius: height / 2
                    border.width: 2
                    border.color: Theme.night
                    color: step.modelData.reached ? Theme.orange : Theme.lagoon

                    Label {
                        anchors.fill: parent
                        text: step.modelData.label
                        font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: Theme.caption })
                    }
                }
            }
        }
    }
}
