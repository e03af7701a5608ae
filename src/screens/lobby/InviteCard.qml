import Tesselo.Skins

// The invitation's card, one of the small cards of the menu.
MenuCardButton {
    art: "MCInviteBtn"
}
