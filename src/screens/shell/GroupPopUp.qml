import QtQuick

// The lobby's message box: it shows the title, the text and the buttons as they stood
// when the box went on screen; the text's size, alignment and colour follow the box.
MessageBoxView {
    id: view

    required property var popUp

    objectName: "GroupPopUp"
    u: popUp.scale
    title: popUp.shownTitle
    text: popUp.shownText
    labelOk: popUp.shownLabelOk
    labelCancel: popUp.shownLabelCancel
    showClose: popUp.shownClose
    imageTop: popUp.imageTop
    imageLeft: popUp.imageLeft
    imageRight: popUp.imageRight
    imageBottom: popUp.imageBottom
    iconPicture: popUp.iconPicture
    fontSize: popUp.fontSize
    textAlign: popUp.textAlign
    color: popUp.color

    onOkClicked: popUp.ok()
    onCancelClicked: popUp.cancel()
    onBodyClicked: popUp.tapBody()
    onKeyPressed: charCode => popUp.key(charCode)

    Binding {
        target: view.popUp
        property: "width"
        value: view.unitWidth
    }
    Binding {
        target: view.popUp
        property: "height"
        value: view.unitHeight
    }
}
