import QtQuick
import Tesselo.Skins

// The face of a button built from rectangles instead of art, in the same layers as the
// drawn buttons: a shadow below and to the right, a dark outline, a lip at the foot, a
// three-stop face, a gloss band and a light inner edge. It fills its parent.
Item {
    id: face

    property color topColor
    property color middleColor
    property color bottomColor
    property color lipColor
    property color outlineColor
    property real radius: Theme.radiusButton
    // The lip's height in pixels; the face above it is where the label centres.
    property real lipHeight: 6
    property bool gloss: true

    anchors.fill: parent

    Rectangle {
        x: 2
        y: 5.5
        width: face.width - 2
        height: face.height - 5.5
        radius: face.radius + 2
        color: Theme.night
        opacity: 0.28
    }
    Rectangle {
        width: face.width - 1.5
        height: face.height - 3.5
        radius: face.radius + 1.5
        color: face.outlineColor
    }
    Rectangle {
        x: 1.5
        y: 1.5
        width: face.width - 4.5
        height: face.height - 6.5
        radius: face.radius
        color: face.lipColor
    }
    Rectangle {
        x: 1.5
        y: 1.5
        width: face.width - 4.5
        height: face.height - 6.5 - face.lipHeight
        radius: face.radius
        gradient: Gradient {
            GradientStop {
                position: 0
                color: face.topColor
            }
            GradientStop {
                position: 0.5
                color: face.middleColor
            }
            GradientStop {
                position: 1
                color: face.bottomColor
            }
        }
    }
    Rectangle {
        visible: face.gloss
        x: 6.5
        y: 4.5
        width: face.width - 14.5
        height: (face.height - 6.5 - face.lipHeight) * 0.45
        radius: Math.min(face.radius - 5, height / 2)
        opacity: 0.7
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(1, 1, 1, 0.5)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(1, 1, 1, 0.06)
            }
        }
    }
    Rectangle {
        x: 2.5
        y: 2.5
        width: face.width - 6.5
        height: face.height - 8.5 - face.lipHeight
        radius: face.radius - 1
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.3)
        border.width: 1.5
    }
}
