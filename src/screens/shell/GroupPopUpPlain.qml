import QtQuick

// The plain message box: every field shows as it stands, and follows its changes.
MessageBoxView {
    id: view

    required property var popUp

    objectName: "GroupPopUpPlain"
    u: popUp.scale
    title: popUp.title
    text: popUp.text
    labelOk: popUp.labelOk
    labelCancel: popUp.labelCancel
    showClose: popUp.showClose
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
