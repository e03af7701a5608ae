import Tesselo.Skins

MenuCardButton { art: "MCQuestsBtn" }
