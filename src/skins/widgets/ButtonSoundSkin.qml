import QtQuick
import Tesselo.Skins

// The sound toggle's sound button: under the pointer or pressed it already shows the
// muted icon, where its click leads.
StateArtButton {
    upArt: "MCButtonSoundUp"
    overArt: "MCButtonMuted"
    downArt: "MCButtonMuted"
    disabledArt: "MCButtonSoundUp"
    hasLabel: false
    minimumWidth: 21
    minimumHeight: 21
}
