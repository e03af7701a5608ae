import QtQuick
import Tesselo.Skins

// A toast: the picture at the left, the label beside it and the caller's extra icon at
// the right, on the brass-rimmed strip. Until the picture is ready (or has failed) only
// the loading picture is there, so the toast is blank; then the rest shows and the
// picture blinks white. A tap anywhere is the toast's. It is laid out in its own units,
// u pixels each.
Item {
    id: toast

    required property var popUp
    // Pixels per unit of the layer that holds the toast.
    property real layerUnit: 1
    readonly property real u: popUp.scale * layerUnit

    // Units.
    readonly property real toastWidth: 280
    readonly property real toastHeight: 56
    readonly property real pictureSize: 44
    readonly property real iconSize: 36
    readonly property real padding: 10

    objectName: "GroupPopUpSmall"
    width: toastWidth * u
    height: toastHeight * u

    function pictureDone(loaded) {
        if (loaded)
            toast.popUp.pictureLoaded();
        else
            toast.popUp.pictureNotLoaded();
    }

    // A picture already in the cache, or none to load, is settled before any change.
    Component.onCompleted: {
        if (image.status === Image.Ready)
            pictureDone(true);
        else if (image.status === Image.Error || toast.popUp.picture.length === 0)
            pictureDone(false);
    }

    Connections {
        target: toast.popUp

        function onReadyChanged() {
            if (toast.popUp.ready && !toast.popUp.pictureFailed)
                Filters.colorize(image, 5, "#ffffff", 0.5);
        }
    }

    ResizableMC {
        objectName: "bg"
        anchors.fill: parent
        visible: toast.popUp.ready
        mc: "MCButtonGrey"
    }

    Image {
        id: image

        objectName: "image"
        x: toast.padding * toast.u
        y: (toast.height - height) / 2 - 2 * toast.u
        width: toast.pictureSize * toast.u
        height: width
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: true
        sourceSize.width: Math.ceil(width * Theme.pixelScale)
        sourceSize.height: Math.ceil(height * Theme.pixelScale)
        source: toast.popUp.picture
        onStatusChanged: {
            if (status === Image.Ready)
                toast.pictureDone(true);
            else if (status === Image.Error)
                toast.pictureDone(false);
        }
    }

    Label {
        objectName: "labelText"
        visible: toast.popUp.ready
        // Without its picture the label takes the picture's place.
        x: toast.popUp.pictureFailed ? toast.padding * toast.u * 2 : image.x + image.width + toast.padding * toast.u
        width: group.x - x - toast.padding * toast.u
        height: toast.height - 8 * toast.u
        horizontalAlignment: Text.AlignLeft
        text: toast.popUp.label
        color: Theme.amount
        shade: "#3A1E08"
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Math.round(20 * toast.u)
        })
    }

    Art {
        id: group

        objectName: "group"
        visible: toast.popUp.ready && toast.popUp.group.length > 0
        x: toast.width - width - toast.padding * toast.u
        y: (toast.height - height) / 2 - 2 * toast.u
        width: (toast.popUp.group.length > 0 ? toast.iconSize : 0) * toast.u
        height: toast.iconSize * toast.u
        name: toast.popUp.group
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: toast.popUp.tap()
    }
}
