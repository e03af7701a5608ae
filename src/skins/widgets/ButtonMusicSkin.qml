import QtQuick
import Tesselo.Skins

// The sound toggle's music button: under the pointer or pressed it already shows the
// sound icon, where its click leads.
StateArtButton {
    upArt: "MCButtonMusicUp"
    overArt: "MCButtonSoundUp"
    downArt: "MCButtonSoundUp"
    disabledArt: "MCButtonMusicUp"
    hasLabel: false
    minimumWidth: 21
    minimumHeight: 21
}
