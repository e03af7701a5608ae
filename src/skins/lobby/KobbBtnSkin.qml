import Tesselo.Skins

MenuCardButton { art: "MCKobbBtn" }
