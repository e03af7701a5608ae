import Tesselo.Skins

MenuCardButton { art: "MCTambloBtn" }
