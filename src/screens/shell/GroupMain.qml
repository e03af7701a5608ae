import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The root screen's layers, from the bottom up: the lobby, the game, the backdrop of
// the time without a connection, the full-size screens, the two toast layers, the
// promotion, the connection overlay, the log panel and the version label. Each page
// and full-size screen is loaded from its view file; a full-size screen's view is
// given its screen as popUp. The layout is drawn for 1280 x 720 and enlarged by k.
Item {
    id: root

    readonly property int globalState: Client.global.state
    readonly property real k: height / 720

    objectName: "GroupMain"

    Loader {
        id: groupLobby

        objectName: "groupLobby"
        anchors.fill: parent
        visible: root.globalState === 1
        source: Shell.main.viewUrl("lobby/GroupLobby.qml")
    }

    Loader {
        id: groupGame

        objectName: "groupGame"
        anchors.fill: parent
        visible: root.globalState === 2
        source: Shell.main.viewUrl("game/GroupGame.qml")
    }

    // Before the lobby or a match shows, the client's logo on the terrace wall.
    Item {
        objectName: "mcConnection"
        anchors.fill: parent
        visible: root.globalState !== 1 && root.globalState !== 2

        Wall {
            anchors.fill: parent
        }
        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.22
            width: 600 * root.k
            height: 180 * root.k
            name: "MCLogo"
        }
    }

    Item {
        id: gPopUps

        objectName: "gPopUps"
        anchors.fill: parent

        Repeater {
            model: Shell.main.gPopUps

            Item {
                id: screen

                required property var item

                width: item.width
                height: item.height

                Loader {
                    anchors.fill: parent
                    Component.onCompleted: {
                        const start = Object.assign({}, screen.item.properties || {});
                        start.popUp = screen.item;
                        setSource(Shell.main.viewUrl(screen.item.view), start);
                    }
                }
            }
        }
    }

    ToastLayer {
        objectName: "gPopUpsSmall"
        anchors.fill: parent
        toast: Shell.main.gPopUpsSmall
        place: Shell.main.placeSmall
        unit: Client.lobbyM.scale
    }

    ToastLayer {
        objectName: "gPopUpsSmall2"
        anchors.fill: parent
        toast: Shell.main.gPopUpsSmall2
        place: Shell.main.placeSmall2
        unit: Client.lobbyM.scale
    }

    GroupCrossPromo {
        anchors.fill: parent
        k: root.k
        visible: Shell.main.groupCrossPromo.visible
        onOkClicked: Shell.main.groupCrossPromo.ok()
        onCancelClicked: Shell.main.groupCrossPromo.cancel()
    }

    GroupConnection {
        anchors.fill: parent
        k: root.k
        visible: !Client.link.connectedAndAuth
        waiting: Shell.main.groupConnection.waiting
        taking: Shell.main.groupConnection.enabled
        onTapped: Shell.main.groupConnection.tap()
    }

    LogPanel {
        objectName: "gLog"
        anchors.fill: parent
        anchors.margins: Theme.margin
        visible: Shell.main.gLog.visible
        text: Shell.main.gLog.label
        onCloseClicked: Shell.main.gLog.onClose()
    }

    Text {
        objectName: "labelClientVersion"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4 * root.k
        text: Shell.main.labelClientVersion
        color: Theme.mist
        opacity: 0.7
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Normal,
            pixelSize: Math.max(1, Math.round(Theme.badge * root.k))
        })

        MouseArea {
            anchors.centerIn: parent
            width: Math.max(parent.width, Theme.minTouch)
            height: Math.max(parent.height, Theme.minTouch / 2)
            onClicked: Shell.main.copyClientVersion()
        }
    }
}
