import QtQuick

// A stand-in for the shop with a sample catalogue: six packs in money with the bonus
// the catalogue would give them, VIP in chips and in money, three gifts, and a strip
// of two friends and three invitations. Its looks repeat the screen's; its taps only
// choose.
QtObject {
    id: sample

    property bool visible: true
    property int tab: 0
    property bool empty: false
    property string currencyImage: "MCMoneyFB"
    property int selectedGift: -1
    property int selectedRecipient: -1
    property string vipTimeText: ""
    readonly property bool canGift: selectedGift >= 0 && selectedRecipient >= 0 && selectedRecipient < 2
    readonly property string files: "http://127.0.0.1:8180/domino/assets/"
    property var names: ["5,000 chips", "VIP for 7 days", "VIP for 30 days", "Gift box", "Golden chip", "Pouch of luck"]

    readonly property QtObject me: QtObject {
        property int money: 128450
        property int freeGifts: 0
    }

    readonly property QtObject products: QtObject {
        property int selectedIndexTab: sample.tab
        property int maxPercent: sample.empty ? 0 : 60
        property var acChips: sample.empty ? [] : [sample.pack(5000, 0.99, 0), sample.pack(18000, 2.99, 3000), sample.pack(35000, 4.99, 10000), sample.pack(80000, 9.99, 30000), sample.pack(200000, 19.99, 100000), sample.pack(625000, 49.99, 375000)]
        property var acVIP: sample.empty ? [] : [sample.item(11, 1, 20000, 2, 7, sample.names[1], "vip.svg"), sample.item(12, 2, 9.99, 2, 30, sample.names[2], "vip.svg")]
        property var acGift: sample.empty ? [] : [sample.item(21, 1, 500, 3, 1, sample.names[3], "gift-box.svg"), sample.item(22, 1, 1000, 3, 1, sample.names[4], "gift-chip.svg"), sample.item(23, 1, 2500, 3, 1, sample.names[5], "gift-pouch.svg")]
        property var acTopItems: [sample.slot(31, "Marisol", 1), sample.slot(32, "Tomás", 2), sample.slot(0), sample.slot(0), sample.slot(0)]
    }

    property Component productMaker: Component {
        QtObject {
            property int id
            property string description
            property string iconURI
            property real price
            property int currency
            property int type
            property int chipsBonus
            property int percent
            property int count
            property int countWithoutMultiplier: count
        }
    }
    property Component slotMaker: Component {
        QtObject {
            property QtObject userInfo
        }
    }
    property Component userMaker: Component {
        QtObject {
            property real uid
            property string name
            property string photo
        }
    }

    function pack(count, price, bonus) {
        return productMaker.createObject(sample, {
            "id": count,
            "description": count + " chips",
            "price": price,
            "currency": 2,
            "type": 1,
            "count": count,
            "chipsBonus": bonus,
            "percent": Math.trunc(bonus * 100 / count)
        });
    }
    function item(id, currency, price, type, count, name, picture) {
        return productMaker.createObject(sample, {
            "id": id,
            "description": name,
            "iconURI": files + "shop/" + picture,
            "price": price,
            "currency": currency,
            "type": type,
            "count": count
        });
    }
    function slot(uid, name, picture) {
        return slotMaker.createObject(sample, {
            "userInfo": uid > 0 ? userMaker.createObject(sample, {
                "uid": uid,
                "name": name,
                "photo": files + "pictures/guest_" + picture + ".png"
            }) : null
        });
    }

    function slotLook(hasPlayer) {
        return hasPlayer ? "IRShopGiftsUser" : "IRShopGiftsInvite";
    }
    function priceText(price) {
        return price === Math.trunc(price) ? price.toLocaleString(Qt.locale("en_US"), "f", 0) : price.toFixed(2);
    }
    function amountText(count) {
        return Number(count).toLocaleString(Qt.locale("en_US"), "f", 0);
    }
    function forSale(product) {
        return product !== null && product.currency === 1;
    }
    function describe(product) {
        return product ? product.description : "";
    }
    function picture(address) {
        return address;
    }
    function selectTab(index) {
        tab = index;
    }
    function selectRow() {
    }
    function buy(product) {
    }
    function buttonCreated(button, index) {
    }
    function selectGift(index, button) {
        selectedGift = index;
    }
    function selectRecipient(index, button) {
        selectedRecipient = index;
    }
    function makeGift() {
    }
    function invite() {
    }
    function onClickClose() {
    }
}
