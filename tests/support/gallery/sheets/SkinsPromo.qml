import QtQuick
import Tesselo.Skins
import "parts"

// The cross-promotion skins, each in its four states, and the default one as the lobby
// menu finds it by its full name.
Rectangle {
    id: sheet

    width: 1920
    height: 1080
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.teal
        }
        GradientStop {
            position: 1
            color: Theme.navy
        }
    }

    Flow {
        x: 32
        y: 28
        width: sheet.width - 64
        spacing: 30

        StateCard {
            name: "DominoBtnSkin"
            skin: DominoBtnSkin {
                text: "Domino"
            }
        }
        StateCard {
            name: "TambloBtnSkin"
            skin: TambloBtnSkin {
                text: "Tamblo"
            }
        }
        StateCard {
            name: "BrellicBtnSkin"
            skin: BrellicBtnSkin {
                text: "Brellic"
            }
        }
        StateCard {
            name: "KobbBtnSkin"
            skin: KobbBtnSkin {
                text: "Kobb"
            }
        }
        StateCard {
            name: "lobbym.buttons.TambloBtnSkin, found by its full name"
            states: ["up"]
            skin: PromoSkins.component("lobbym.buttons.TambloBtnSkin")
            prepare: function (item, state) {
                item.text = "Tamblo";
            }
        }
    }
}
