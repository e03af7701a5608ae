import QtQuick
import Tesselo.Skins
import "parts"

// The small picture buttons of the shop, the profile, the settings and the pop-ups,
// the pulsing social-network icon, the invisible tap area and the language picker's
// button and rows, each in its four states.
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
            name: "ShopGiftBtnSkin"
            skin: ShopGiftBtnSkin {
                text: "Send"
            }
        }
        StateCard {
            name: "ShopButChipsBtnSkin"
            skin: ShopButChipsBtnSkin {
                text: "1,99"
            }
        }
        StateCard {
            name: "UserInfoDuelBtnSkin"
            skin: UserInfoDuelBtnSkin {
                text: "Duel"
            }
        }
        StateCard {
            name: "LanguageBtnSkin"
            skin: LanguageBtnSkin {
                text: "English"
            }
        }
        StateCard {
            name: "GiftsBtnSkin"
            skin: GiftsBtnSkin {}
        }
        StateCard {
            name: "SettingsBtn"
            skin: SettingsBtn {}
        }
        StateCard {
            name: "CloseBtnSkin"
            skin: CloseBtnSkin {}
        }
        StateCard {
            name: "FBButtonSkin, at rest"
            skin: FBButtonSkin {}
            // The pulse never ends by itself; the sheet holds it still to be photographed.
            prepare: function (item) {
                item.pulse.stop();
                item.phase = 0;
            }
        }
        StateCard {
            name: "FBButtonSkin, at the peak of its pulse"
            states: ["up", "disabled"]
            // Room for the grown icon, which overflows the button by design.
            skin: Item {
                property alias button: peak
                property alias forcedState: peak.forcedState

                width: 84
                height: 84

                FBButtonSkin {
                    id: peak

                    anchors.centerIn: parent
                }
            }
            prepare: function (item, state) {
                item.button.pulse.stop();
                item.button.phase = 300;
            }
        }
        StateCard {
            name: "TransparentBtnSkin (its area dashed by the sheet)"
            skin: TransparentBtnSkin {
                width: 120
                height: 50

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: Theme.mist
                    border.width: 1
                    opacity: 0.6
                    radius: 4
                }
            }
        }
        StateCard {
            name: "ItemRendererLanguage"
            states: ["en_US", "ru_RU", "tr_TR"]
            skin: ItemRendererLanguage {}
            prepare: function (item, state) {
                const names = {
                    "en_US": "English",
                    "ru_RU": "Русский",
                    "tr_TR": "Türkçe"
                };
                item.entry = {
                    "id": state,
                    "name": names[state]
                };
            }
        }
    }
}
