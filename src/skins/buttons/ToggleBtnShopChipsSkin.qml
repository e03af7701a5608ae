import QtQuick
import Tesselo.Skins

ShopTabToggle {
    tabArt: "MCShopBtnChipsBg"
}
