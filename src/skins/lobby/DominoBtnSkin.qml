import Tesselo.Skins

MenuCardButton { art: "MCDominoBtn" }
