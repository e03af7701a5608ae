import QtQuick
import Tesselo.Skins

// The sound toggle's muted button: under the pointer or pressed it already shows the
// music icon.
StateArtButton {
    upArt: "MCButtonMuted"
    overArt: "MCButtonMusicUp"
    downArt: "MCButtonMusicUp"
    disabledArt: "MCButtonMuted"
    hasLabel: false
    minimumWidth: 21
    minimumHeight: 21
}
