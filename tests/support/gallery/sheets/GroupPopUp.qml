import QtQuick
import Tesselo.Skins
import Tesselo.Screens

// The lobby's message box over the scrim, at the scale the queue gives it on a
// 1280 x 720 screen: a question with both buttons, an error with a long text and only
// OK, and a long Russian notice.
Item {
    id: sheet

    component Sample: QtObject {
        // The queue's scale on a 1280 x 720 screen.
        property real scale: (720 - 720 / 14) / 537
        property real width
        property real height
        property string shownTitle
        property string shownText
        property string shownLabelOk
        property string shownLabelCancel
        property bool shownClose: true
        property string imageTop
        property string imageLeft
        property string imageRight
        property string imageBottom
        property string iconPicture
        property int fontSize: 18
        property string textAlign: "left"
        property int color: 0xFFFFFF

        function ok() {
        }
        function cancel() {
        }
        function tapBody() {
        }
        function key(charCode) {
        }
    }

    width: 1280
    height: 720

    Wall {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Row {
        anchors.centerIn: parent
        spacing: 24

        GroupPopUp {
            anchors.verticalCenter: parent.verticalCenter
            popUp: Sample {
                shownTitle: "Attention"
                shownText: "Leave your table and move to another hall?"
                shownLabelOk: "Ok"
                shownLabelCancel: "Cancel"
                imageLeft: "MCIconQuestion"
            }
        }
        GroupPopUp {
            anchors.verticalCenter: parent.verticalCenter
            popUp: Sample {
                shownTitle: "Error"
                shownText: "The table you tried to join was closed by its owner before the game could start. Choose another table in the hall, or create a table of your own and wait for an opponent to join it."
                shownLabelOk: "Ok"
                imageLeft: "McIconError"
                fontSize: 9
            }
        }
        GroupPopUp {
            anchors.verticalCenter: parent.verticalCenter
            popUp: Sample {
                shownTitle: "Недостаточно фишек"
                shownText: "У вас недостаточно фишек для этой операции. Купить ещё фишек в магазине? Новые фишки появятся на вашем счету сразу после покупки."
                shownLabelOk: "Магазин"
                shownLabelCancel: "Отмена"
                imageLeft: "MCIconMoney"
            }
        }
    }
}
