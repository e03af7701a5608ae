import QtQuick
import QtQuick.Window
import Tesselo.Skins
import Tesselo.Screens

// The lobby: the top bar with the own profile, the chips, the shop, VIP, the rewards
// and the settings; the players online and the logo; then the menu's cards. It is laid
// out at 1280 x 720 and scaled as a whole to the stage, centred; on a screen taller
// than 16:9 the bar keeps to the top edge and the cards to the middle of what is left.
Item {
    id: lobby

    objectName: "GroupLobby"

    readonly property QtObject rules: Lobby.screen
    readonly property QtObject menu: Lobby.menu
    readonly property QtObject player: Client.lobby.userInfo
    readonly property size design: Qt.size(1280, 720)
    readonly property real fit: Math.min(width / design.width, height / design.height)
    // The playing strength under the name, once the server has told it.
    readonly property string rating: player && player.ELO > 0 ? Client.texts.labelTopELO + " " + BarText.amount(player.ELO) : ""

    width: parent ? parent.width : design.width
    height: parent ? parent.height : design.height

    onVisibleChanged: visible ? rules.shown() : rules.hidden()
    Component.onCompleted: {
        if (visible)
            rules.shown();
    }

    // Art is drawn for the pixels it covers; grown past its own size it is drawn anew
    // at the larger size instead of enlarged.
    Binding {
        target: Theme
        property: "pixelScale"
        value: lobby.fit * Screen.devicePixelRatio * Math.min(lobby.Window.width / Math.max(lobby.width, 1),
            lobby.Window.height / Math.max(lobby.height, 1))
        when: lobby.visible && lobby.fit > 1 && lobby.Window.width > 0
    }

    Binding {
        target: lobby.rules
        property: "labelShop"
        value: labelShop
    }

    Binding {
        target: lobby.rules
        property: "labelChips"
        value: labelChips
    }

    // The terrace wall behind everything, over the whole stage.
    Wall {
        anchors.fill: parent
    }

    // The bar's band reaches across the whole stage, however the rest is scaled.
    Rectangle {
        width: lobby.width
        height: 84 * lobby.fit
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

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.max(2, 3 * lobby.fit)
            color: Theme.gold
        }
    }

    Item {
        id: bar

        objectName: "topBar"
        x: (lobby.width - width * scale) / 2
        y: 0
        width: lobby.design.width
        height: 84
        scale: lobby.fit
        transformOrigin: Item.TopLeft

        UserInfoBtnSkin {
            objectName: "buttonUserInfo"
            x: 32
            y: 10
            visible: !lobby.rules.socialLook
            text: lobby.rating
            onClicked: lobby.rules.onClickUserInfo()
        }

        UserInfoFBBtnSkin {
            objectName: "gUserInfoFB"
            x: 32
            y: 10
            visible: lobby.rules.socialLook
            text: lobby.rating
            onClicked: lobby.rules.onClickUserInfo()
        }

        ChipsBtnSkin {
            id: labelChips

            objectName: "labelChips"
            x: 318
            y: 14
            onClicked: lobby.rules.onClickChips()
        }

        ShopBtnSkin {
            id: labelShop

            objectName: "labelShop"
            x: 630
            y: 11
            text: Client.texts.buttonShop
            onClicked: lobby.rules.onClickShop()
        }

        VIPBtnSkin {
            objectName: "buttonVIP"
            x: 834
            y: 11
            onClicked: lobby.rules.onClickVIP()
        }

        GiftsBtnSkin {
            objectName: "rewardsBtn"
            x: 1090
            y: 11
            onClicked: lobby.rules.onClickRewards()
        }

        SettingsBtn {
            objectName: "buttonSettings"
            x: 1178
            y: 11
            onClicked: lobby.rules.onClickSettings()
        }
    }

    Item {
        id: body

        x: (lobby.width - width * scale) / 2
        y: bar.height * lobby.fit + (lobby.height - lobby.design.height * lobby.fit) / 2
        width: lobby.design.width
        height: lobby.design.height - bar.height
        scale: lobby.fit
        transformOrigin: Item.TopLeft

        PlayersOnlineBtnSkin {
            objectName: "playersOnline"
            x: 32
            y: 38
            playersOnline: Client.lobby.playersOnline
            enabled: false
            // Shown as it is, never faded: it is a display, not a button.
            disabledAlpha: 1
        }

        Art {
            objectName: "logo"
            x: (parent.width - width) / 2
            y: 6
            name: "MCLogo"
        }

        // The sibling game's card, small, at the end of the row of the logo, while the
        // server offers it.
        Loader {
            id: promotion

            objectName: "buttonCrossPromo"
            x: parent.width - 32 - width * scale
            y: 4
            width: item ? item.implicitWidth : 0
            height: item ? item.implicitHeight : 0
            scale: 0.6
            transformOrigin: Item.TopLeft
            active: lobby.menu.crosspromo_android_url.length > 0
            sourceComponent: PromoSkins.component(lobby.menu.crosspromo_image)

            Connections {
                target: promotion.item
                ignoreUnknownSignals: true

                function onClicked() {
                    lobby.menu.onClickButtonCrossPromo();
                }
            }
        }

        GLobbyMenu {
            objectName: "GLobbyMenu"
            y: 96
            width: parent.width
            height: parent.height - y
            socialLook: lobby.rules.socialLook
        }
    }
}
