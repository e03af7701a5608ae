import Tesselo.Skins

MenuCardButton { art: "MCBrellicBtn" }
