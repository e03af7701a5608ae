import QtQuick
import Tesselo.Screens

// The connection overlay over the start-up backdrop: on the left while an attempt is
// under way, on the right once the link is lost.
Item {
    width: 1280
    height: 720

    Row {
        Repeater {
            model: [true, false]

            Item {
                id: half

                required property bool modelData

                width: 640
                height: 720
                clip: true

                Wall {
                    anchors.fill: parent
                }
                GroupConnection {
                    anchors.fill: parent
                    waiting: half.modelData
                    taking: !half.modelData
                }
            }
        }
    }
}
