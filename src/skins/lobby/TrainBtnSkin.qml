import Tesselo.Skins

MenuCardButton { art: "MCTrainingBtn" }
