pragma ComponentBehavior: Bound

import QtQuick
import Tesselo.Skins

// The family of buttons that show a piece of art as it is drawn, one piece a state,
// with the label above. States that name the same piece share one object, unless
// ownDownPiece gives the pressed state an instance of its own; while the host is
// checked, selectedArt (when set) shows in every state instead. A piece is made the
// first time it shows and kept after.
SkinButton {
    id: control

    property string upArt
    property string overArt: upArt
    property string downArt: upArt
    property string disabledArt: upArt
    property string selectedArt
    property bool ownDownPiece: false
    // How far the pressed state's own instance lies from the others, in pixels.
    property point ownDownShift: Qt.point(0, 2)
    // Pieces stand centred; tabs that grow upwards when selected stand on the bottom.
    property bool alignBottom: false
    property real disabledOpacity: 0.5
    property real labelDisabledOpacity: 1
    property bool hasLabel: true
    property color shade: Theme.night
    property font labelFont: Qt.font({
        family: Theme.family,
        weight: Font.Black,
        pixelSize: Theme.button
    })
    // Drawn beneath the pieces, the size of the button.
    property Component underlay: null

    // The name of the piece showing now.
    readonly property string shownArt: {
        if (selected && selectedArt.length > 0)
            return selectedArt;
        switch (baseState) {
        case "over":
            return overArt;
        case "down":
            return downArt;
        case "disabled":
            return disabledArt;
        }
        return upArt;
    }
    readonly property bool inOwnDownPiece: ownDownPiece && baseState === "down" && shownArt === downArt
    readonly property string shownKey: (inOwnDownPiece ? "down:" : "") + shownArt
    readonly property var pieceKeys: {
        const keys = [upArt, overArt, ownDownPiece ? "down:" + downArt : downArt, disabledArt, selectedArt];
        return keys.filter((key, at) => key.length > 0 && key !== "down:" && keys.indexOf(key) === at);
    }
    readonly property size artSize: {
        let w = 0;
        let h = 0;
        for (const key of pieceKeys) {
            const natural = Arts.naturalSize(key.replace("down:", ""));
            w = Math.max(w, natural.width);
            h = Math.max(h, natural.height);
        }
        return Qt.size(w, h);
    }

    opacity: baseState === "disabled" ? disabledOpacity : 1
    background: pieces

    contentItem: Label {
        objectName: "label"
        visible: control.hasLabel && text.length > 0
        text: control.hasLabel ? control.text : ""
        shade: control.shade
        font: control.labelFont
        opacity: control.baseState === "disabled" ? control.labelDisabledOpacity : 1
    }

    Item {
        id: pieces

        implicitWidth: control.artSize.width
        implicitHeight: control.artSize.height

        Loader {
            anchors.fill: parent
            sourceComponent: control.underlay
        }
        Repeater {
            model: control.pieceKeys

            StatePiece {
                required property string modelData
                readonly property bool own: modelData.startsWith("down:")

                art: modelData.replace("down:", "")
                shown: modelData === control.shownKey
                x: (pieces.width - width) / 2 + (own ? control.ownDownShift.x : 0)
                y: (control.alignBottom ? pieces.height - height : (pieces.height - height) / 2) + (own ? control.ownDownShift.y : 0)
            }
        }
    }
}
