import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The invite screen: the search field, the tick-all box and the invite button over the
// list of the friends that the search shows, two to a line. The search field starts on
// its hint, which an edit replaces; only the player's edits reach the filter.
ScreenFrame {
    id: frame

    property QtObject popUp: null
    readonly property QtObject friends: popUp ? popUp.friends : null
    readonly property string hint: Client.texts.popUpInviteFriendsSearch

    objectName: "GInviteFriends"
    title: Client.texts.popUpInviteFriendsTitle
    onCloseClicked: popUp.onClickClose()

    Component.onCompleted: {
        popUp.onAddedToStage();
        Filters.flashSlow(buttonInvite, undefined, undefined, 2);
        frame.forceActiveFocus();
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            popUp.key(13);
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            popUp.key(27);
            event.accepted = true;
        }
    }

    Item {
        id: bar

        width: parent.width
        height: 72

        Rectangle {
            id: searchBox

            width: 420
            height: 56
            anchors.verticalCenter: parent.verticalCenter
            radius: Theme.radiusTag
            color: Theme.ivory
            border.width: 2
            border.color: Theme.goldOutline

            TextInput {
                id: textInput

                objectName: "textInput"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                text: frame.hint
                color: text === frame.hint ? Theme.teal : Theme.ink
                font: Qt.font({ family: Theme.familyCond, weight: Font.Bold, pixelSize: Theme.body })
                maximumLength: 100
                onActiveFocusChanged: {
                    if (activeFocus && text === frame.hint)
                        text = "";
                }
                onTextEdited: frame.popUp.search(text)
                Keys.forwardTo: [frame]
            }
        }

        CheckBoxSkin {
            id: checkBox

            objectName: "checkBox"
            x: searchBox.width + 32
            anchors.verticalCenter: parent.verticalCenter
            text: Client.texts.popUpInviteFriendsSelectAll
            checked: true
            onClicked: frame.popUp.tickAll(checked)
        }

        ButtonGreenBigSkin {
            id: buttonInvite

            objectName: "buttonInvite"
            x: bar.width - width
            anchors.verticalCenter: parent.verticalCenter
            text: Client.texts.popUpInviteFriendsButtonInvite
            onClicked: frame.popUp.invite()
        }
    }

    GridView {
        id: friendsList

        objectName: "list"
        y: bar.height + 16
        width: parent.width
        height: parent.height - y
        cellWidth: width / 2
        cellHeight: 108
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: frame.friends ? frame.friends.ac : null

        delegate: Item {
            id: cell

            required property int index
            required property var model
            readonly property real columnGap: 16

            objectName: String(index)
            width: GridView.view.cellWidth
            height: GridView.view.cellHeight

            ItemRendererFriend {
                // The gap between the columns falls in the middle.
                x: cell.index % 2 === 0 ? 0 : cell.columnGap / 2
                width: cell.width - cell.columnGap / 2
                height: 96
                // The records' list names its one role; a plain list of records has none.
                entry: cell.model.item !== undefined ? cell.model.item : cell.model.modelData
            }
        }
    }
}
