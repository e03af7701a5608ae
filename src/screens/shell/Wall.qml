pragma ComponentBehavior: Bound

import QtQuick

// The calm backdrop behind every screen: the teal tiled wall of the terrace under the
// warm light of its lamps. It never moves, so an idle screen draws nothing.
Rectangle {
    id: wall

    readonly property int tileSize: 96
    readonly property int grout: 4

    gradient: Gradient {
        GradientStop { position: 0; color: "#12566B" }
        GradientStop { position: 1; color: "#0C3147" }
    }

    Grid {
        anchors.centerIn: parent
        columns: Math.ceil(wall.width / wall.tileSize) + 1
        spacing: 0
        opacity: 0.1

        Repeater {
            model: (Math.ceil(wall.width / wall.tileSize) + 1) * (Math.ceil(wall.height / wall.tileSize) + 1)

            Rectangle {
                width: wall.tileSize
                height: wall.tileSize
                color: "transparent"
                border.color: "#A9D6DC"
                border.width: wall.grout / 2
                radius: wall.tileSize / 8
            }
        }
    }

    // Lamplight from above, fading out towards the middle of the wall.
    Rectangle {
        width: parent.width
        height: parent.height / 3
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 0.898, 0.541, 0.12) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    // The shadow of the floor, so that the wall's lower edge does not end flat.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height / 4
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0.027, 0.118, 0.180, 0.5) }
        }
    }
}
