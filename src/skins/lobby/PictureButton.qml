import QtQuick
import Tesselo.Skins

// The skins whose look is one fixed art piece, the same in every state, with the host's
// text on it where the member puts it. Pressing or hovering changes nothing; only
// "disabled" fades the whole look to disabledAlpha. The art is shown at its natural
// size, centred in the button. What a member declares inside it (bound labels, badges)
// joins the look, laid out in the art's own pixels, below the host's text unless its z
// is above 1.
SkinButton {
    id: control

    property string art
    property real disabledAlpha: 0.5
    // The host's text; members without a label leave it out.
    property bool showsText: true
    property rect labelArea: Qt.rect(0, 0, face.width, face.height)
    property font labelFont: Theme.fontBlack
    property int labelSize: Theme.button
    property color labelColor: Theme.textOnDark
    // The darkest shade of the surface under the text, for its outline and drop.
    property color labelShade: Theme.night
    property bool labelOutlined: true
    property int labelAlignment: Text.AlignHCenter
    property int labelLines: 1
    readonly property Art artItem: piece
    readonly property Item look: face

    default property alias content: face.data

    implicitWidth: Math.max(minimumWidth, piece.implicitWidth)
    implicitHeight: Math.max(minimumHeight, piece.implicitHeight)

    // The look lies beneath the button (z below 0), so the button takes every tap on it
    // before anything the look holds.
    Item {
        id: face

        z: -1
        anchors.centerIn: parent
        width: piece.implicitWidth
        height: piece.implicitHeight
        opacity: control.baseState === "disabled" ? control.disabledAlpha : 1

        Art {
            id: piece

            z: -1
            name: control.art
        }

        Label {
            z: 1
            x: control.labelArea.x
            y: control.labelArea.y
            width: control.labelArea.width
            height: control.labelArea.height
            visible: control.showsText
            text: control.text
            font: Qt.font({
                family: control.labelFont.family,
                weight: control.labelFont.weight,
                pixelSize: control.labelSize
            })
            color: control.labelColor
            shade: control.labelShade
            outlined: control.labelOutlined
            horizontalAlignment: control.labelAlignment
            wrapMode: control.labelLines > 1 ? Text.WordWrap : Text.NoWrap
            maximumLineCount: control.labelLines
        }
    }
}
