import QtQuick
import Tesselo.Skins

// The start-up display: the client's logo on the terrace wall above a bar that fills
// as the start-up goes on, with its percentage. It is drawn for a 1280-pixel-wide
// screen and enlarged by displayScale.
Item {
    id: preloader

    property real progress: 0
    property string text: "0%"
    property real displayScale: 1

    objectName: "CustomPreloader"

    Wall {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        spacing: 40 * preloader.displayScale

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 600 * preloader.displayScale
            height: 180 * preloader.displayScale
            name: "MCLogo"
        }

        Item {
            id: progressBar

            objectName: "progressBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560 * preloader.displayScale
            height: 44 * preloader.displayScale

            ResizableMC {
                anchors.fill: parent
                mc: "MCWell"
            }
            // The bar's fill, as long as the progress; never shorter than it is high,
            // so that its round ends keep their shape.
            Rectangle {
                id: mcMask

                readonly property real full: progressBar.width - 10 * preloader.displayScale

                objectName: "mcMask"
                x: 5 * preloader.displayScale
                y: 5 * preloader.displayScale
                visible: preloader.progress > 0
                height: progressBar.height - 12 * preloader.displayScale
                width: Math.max(height, full * Math.min(1, preloader.progress))
                radius: height / 2
                gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: Theme.goldLight
                        }
                        GradientStop {
                            position: 1
                            color: Theme.gold
                        }
                    }
            }
            Label {
                objectName: "text"
                anchors.fill: parent
                text: preloader.text
                shade: Theme.goldOutline
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: Math.round(Theme.body * preloader.displayScale)
                })
            }
        }
    }
}
