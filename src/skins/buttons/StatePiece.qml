import QtQuick
import Tesselo.Skins

// A piece that a skin shows in some of its states: the art named by art at its natural
// size, the stretchable art named by stretched at the size of this item, or what
// sourceComponent makes. It is made the first time one of those states is shown and
// kept for the life of the skin, so moving between states never makes a piece twice.
Item {
    id: piece

    property bool shown: false
    property string art
    property string stretched
    property Component sourceComponent: null
    // The piece, once made.
    property Item item: null

    visible: shown
    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.implicitHeight : 0

    function make() {
        if (item)
            return;
        if (art.length > 0) {
            item = natural.createObject(piece, {
                name: art
            });
        } else if (stretched.length > 0) {
            // A stretchable piece takes its size before it completes, and follows it after.
            item = stretchable.createObject(piece, {
                mc: stretched,
                width: width,
                height: height
            });
            item.width = Qt.binding(() => piece.width);
            item.height = Qt.binding(() => piece.height);
        } else if (sourceComponent) {
            item = sourceComponent.createObject(piece);
        }
    }

    onShownChanged: {
        if (shown)
            make();
    }
    Component.onCompleted: {
        if (shown)
            make();
    }

    Component {
        id: natural

        Art {}
    }
    Component {
        id: stretchable

        ResizableMC {}
    }
}
