import QtQuick

// The frame of the whole application: the background, the content that holds the root
// screen, and the strip of a control bar, which this client never shows. Disabled, the
// application shows at half opacity. The background's colour and opacity are the
// application's; they leave it transparent, so the wall below shows through.
Item {
    id: skin

    property color backgroundColor: Qt.rgba(142 / 255, 182 / 255, 6 / 255, 1)
    property real backgroundAlpha: 0
    property bool controlBar: false
    default property alias content: contentGroup.data

    objectName: "ApplicationSkin"
    state: (enabled ? "normal" : "disabled") + (controlBar ? "WithControlBar" : "")
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"
            PropertyChanges {
                target: skin
                opacity: 0.5
            }
        },
        State {
            name: "normalWithControlBar"
            PropertyChanges {
                target: controlBarStrip
                visible: true
            }
        },
        State {
            name: "disabledWithControlBar"
            PropertyChanges {
                target: skin
                opacity: 0.5
            }
            PropertyChanges {
                target: controlBarStrip
                visible: true
            }
        }
    ]

    Rectangle {
        anchors.fill: parent
        color: skin.backgroundColor
        opacity: skin.backgroundAlpha
    }

    Item {
        id: contentGroup

        anchors.fill: parent
    }

    Rectangle {
        id: controlBarStrip

        visible: false
        width: parent.width
        height: 0
        color: "transparent"
    }
}
