import Tesselo.Skins

MenuCardButton { art: "MCTopsBtn" }
