import QtQuick
import Tesselo.Screens

// A toast layer of the root screen: at most one toast, anchored where the root screen
// placed it. The place is in layer units, unit pixels each; the toast's own scale is
// counted in the same units.
Item {
    id: layer

    property var toast: null
    property var place: ({})
    property real unit: 1

    onToastChanged: {
        if (view.item && view.item.popUp === toast)
            return;
        if (toast)
            view.setSource(Shell.main.viewUrl(toast.view), {
                "popUp": toast,
                "layerUnit": Qt.binding(() => layer.unit)
            });
        else
            view.source = "";
    }

    Item {
        id: holder

        width: view.item ? view.item.width : 0
        height: view.item ? view.item.height : 0
        anchors.top: layer.place.top !== undefined ? layer.top : undefined
        anchors.topMargin: (layer.place.top || 0) * layer.unit
        anchors.right: layer.place.right !== undefined ? layer.right : undefined
        anchors.rightMargin: (layer.place.right || 0) * layer.unit
        anchors.bottom: layer.place.bottom !== undefined ? layer.bottom : undefined
        anchors.bottomMargin: (layer.place.bottom || 0) * layer.unit
        anchors.horizontalCenter: layer.place.horizontalCenter !== undefined ? layer.horizontalCenter : undefined
        anchors.horizontalCenterOffset: (layer.place.horizontalCenter || 0) * layer.unit

        Loader {
            id: view
        }
    }
}
