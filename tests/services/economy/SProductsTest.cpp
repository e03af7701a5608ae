/*
 * Fills the product catalogue from scripted server lists and checks prices, bonuses, the lists per
 * kind, the shop window and purchases. Prices in money arrive in thousandths and prices in chips
 * as they are; the bonus figures are then worked out against the smallest pack. The later tests
 * open the shop with different recipients, deliver purchase notices and buy. Each test reads its
 * results through the one shared SProducts, so a catalogue has to be set before its products are
 * looked up.
 */
#include "ShopFixture.h"

#include "core/popups/MessageBox.h"
#include "core/registry/CC.h"
#include "screens/shop/GroupShop.h"

#include <cmath>

namespace {

using Catalogue = ShopTest;

TEST_F(Catalogue, PacksGetTheirBonusAgainstTheSmallestAndKeepTheirOrder)
{
    // Sent in thousandths, in an order that is not the one of their counts.
    setProducts({entry(3, 5000, Product::chipPack, 600), entry(1, 1000, Product::chipPack, 100),
        entry(2, 2500, Product::chipPack, 300), entry(9, 0, Product::gift)});
    // The smallest pack is only the yardstick for the bonus; the list stays in the order sent.
    EXPECT_EQ(ids(products().acChips()), (std::vector<int>{3, 1, 2}));
    struct Case {
        int id;
        double price;
        int chipsBonus;
        int percent;
    };
    // 600 - 5 x 100 = 100 extra chips, 16.67% of the pack's own 600, cut to 16.
    for (const Case c : {Case{3, 5, 100, 16}, Case{1, 1, 0, 0}, Case{2, 2.5, 50, 16}}) {
        const auto pack = products().getProductById(c.id);
        ASSERT_TRUE(pack) << c.id;
        EXPECT_DOUBLE_EQ(pack->price(), c.price) << c.id;
        EXPECT_EQ(pack->chipsBonus(), c.chipsBonus) << c.id;
        EXPECT_EQ(pack->percent(), c.percent) << c.id;
    }
    EXPECT_EQ(products().maxPercent(), 16);
    EXPECT_FALSE(products().getProductById(9)) << "a price of 0 is never sold";
}

// Chip packs are tested after the conversion and the other kinds before it, so 990 is too little
// for a pack but enough for a VIP status. Products 5 and 7 fail as sent, with 0 and 0.5.
TEST_F(Catalogue, PricesAreConvertedAndTestedAsEachKindIsSent)
{
    setProducts({entry(1, 990, Product::chipPack), entry(2, 990, Product::vipStatus, 7, Product::money),
        entry(3, 20000, Product::vipStatus, 7, Product::chips),
        entry(4, 500, Product::gift, 1, Product::chips), entry(5, 0, Product::vipStatus), entry(6, 1000, 9),
        entry(7, 0.5, Product::gift)});
    EXPECT_FALSE(products().getProductById(1)) << "0.99 after conversion is below the test";
    EXPECT_DOUBLE_EQ(products().getProductById(2)->price(), 0.99) << "tested as sent, shown converted";
    EXPECT_DOUBLE_EQ(products().getProductById(3)->price(), 20000) << "a price in chips stays";
    EXPECT_DOUBLE_EQ(products().getProductById(4)->price(), 500);
    // Product 6 has a kind that belongs to none of the three lists, yet it stays in the full one.
    EXPECT_EQ(ids(products().acAll()), (std::vector<int>{2, 3, 4, 6}));
    EXPECT_EQ(ids(products().acVIP()), (std::vector<int>{2, 3}));
    EXPECT_EQ(ids(products().acGift()), (std::vector<int>{4}));
    EXPECT_TRUE(products().acChips().empty());
    EXPECT_EQ(products().maxPercent(), 0);

    // A later catalogue replaces the whole one, in the same lists.
    ListModelBase* vipList = products().acVIPModel();
    setProducts({});
    EXPECT_TRUE(products().acAll().empty());
    // The model object must stay the same, because a view that holds it would otherwise go on
    // showing the old list.
    EXPECT_EQ(products().acVIPModel(), vipList);
}

TEST_F(Catalogue, EightPacksShowSixAndThoseBeyondTheSixthEntryAreConvertedToo)
{
    QJsonArray entries;
    // Pack i costs i and holds 100 x i x i chips, so its bonus share, (i - 1) / i, grows with each
    // pack. The largest share therefore lies beyond the six shown, which tells the two maxima
    // apart.
    for (int i = 1; i <= 8; ++i)
        entries.append(entry(i, 1000.0 * i, Product::chipPack, 100.0 * i * i));
    setProducts(entries);
    EXPECT_EQ(ids(products().acChips()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const auto eighth = products().getProductById(8);
    ASSERT_TRUE(eighth);
    EXPECT_DOUBLE_EQ(eighth->price(), 8);
    // 6400 - 8 x 100 = 5600 extra, 87.5% of 6400.
    EXPECT_EQ(eighth->chipsBonus(), 5600);
    EXPECT_EQ(eighth->percent(), 87);
    EXPECT_EQ(products().maxPercent(), 83) << "the largest of the six shown: 3600 - 600 of 3600";
}

TEST_F(Catalogue, ABasePackWithoutPriceOrCountLeavesTidyFigures)
{
    // The smallest pack has neither price nor chips, so its rate would be 0 / 0, which is not a
    // number in floating point. The figures of the other pack must come out as 0 instead.
    setProducts({entry(1, 0, Product::chipPack, 0), entry(2, 3000, Product::chipPack, 500)});
    const auto pack = products().getProductById(2);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->chipsBonus(), 0) << "a bonus against a free pack is no number";
    EXPECT_EQ(pack->percent(), 0);
    EXPECT_EQ(products().maxPercent(), 0);
}

// Pack 1 is priced in money and goes from 500 to 1000, announced once; the VIP status is priced in
// chips and keeps its 500. The count without the multiplier stays at 500 for both.
TEST_F(Catalogue, TheMultiplierDoublesOnlyWhatIsBoughtWithMoney)
{
    setProducts(
        {entry(1, 1000, Product::chipPack, 500), entry(2, 100, Product::vipStatus, 500, Product::chips)});
    const auto pack = products().getProductById(1);
    const auto vip = products().getProductById(2);
    int announced = 0;
    QObject::connect(pack.get(), &Product::countChanged, [&] { ++announced; });
    own().setMultiplier(true);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(pack->count(), 1000);
    EXPECT_EQ(pack->countWithoutMultiplier(), 500);
    EXPECT_EQ(vip->count(), 500);
    EXPECT_EQ(vip->countWithoutMultiplier(), 500);
}

// A 0 in the strip is an invite slot, which fills the row up to five. Another user stands alone
// and is chosen; the player's own record counts as no recipient, so the friends are shown, without
// the player's own row.
TEST_F(Catalogue, TheShopOpensOnItsTabWithTheRecipientsOfTheOpening)
{
    QJsonArray rows;
    for (double uid : {11.0, 12.0, ownUid})
        rows.append(friendRow(uid, rows.size() + 1));
    client.message(QStringLiteral("setFriends"), rows);
    auto other = std::make_shared<UserInfoKobb>(44, QStringLiteral("Ann"), QString(), QString());
    other->setVip(true);
    struct Case {
        int tab;
        std::shared_ptr<UserInfoKobb> user;
        std::vector<double> strip;
        bool chosen;
        int shownTab;
    };
    // The order matters: keepTab in the third case expects the VIP tab that the second one left
    // selected.
    const Case cases[] = {
        {SProducts::giftsTab, other, {44, 0, 0, 0, 0}, true, SProducts::giftsTab},
        {SProducts::vipTab, SLobby::getInstance().userInfoShared(), {11, 12, 0, 0, 0}, false,
            SProducts::vipTab},
        {SProducts::keepTab, nullptr, {11, 12, 0, 0, 0}, false, SProducts::vipTab},
    };
    for (const Case& c : cases) {
        products().showShop(c.tab, c.user);
        EXPECT_EQ(recipients(), c.strip) << c.tab;
        EXPECT_EQ(products().selectedTopItem() != nullptr, c.chosen) << c.tab;
        EXPECT_EQ(products().selectedIndexTab(), c.shownTab);
        EXPECT_TRUE(std::dynamic_pointer_cast<GroupShop>(GroupMain::getInstance().gPopUps().items().back()));
        EXPECT_FALSE(SPopUps::getInstance().hasClass(CC::getInstance().GroupShop)) << "never in the queue";
    }
    EXPECT_TRUE(products().selectedTopItem() == nullptr);
    products().showShop(SProducts::giftsTab, other);
    EXPECT_EQ(products().selectedTopItem()->userInfo(), other) << "the record itself";
    EXPECT_TRUE(products().selectedTopItem()->vip());
    // The friends' rows themselves fill the strip.
    products().showShop(SProducts::giftsTab);
    EXPECT_EQ(products().acTopItems().at(0), SFriends::getInstance().acItems().at(0));

    // An unknown tab must be refused before anything changes, so both the selected tab and the
    // number of windows are compared afterwards.
    const int layer = GroupMain::getInstance().gPopUps().count();
    EXPECT_THROW(products().showShop(3), std::invalid_argument);
    EXPECT_EQ(products().selectedIndexTab(), SProducts::giftsTab);
    EXPECT_EQ(GroupMain::getInstance().gPopUps().count(), layer);
}

// Twelve friends already exceed the five places, so the strip is not cut and its last entry is a
// friend, 112, rather than a 0.
TEST_F(Catalogue, ManyFriendsNeedNoInviteSlots)
{
    QJsonArray rows;
    for (int i = 1; i <= 12; ++i)
        rows.append(friendRow(100 + i, i));
    client.message(QStringLiteral("setFriends"), rows);
    products().showShop(SProducts::giftsTab);
    EXPECT_EQ(products().acTopItems().count(), 12);
    EXPECT_EQ(recipients().back(), 112);
}

// The confirmation is sent when the box is confirmed, not when it opens. A second delivery of the
// same id then opens no box and sends no further confirmation.
TEST_F(Catalogue, PurchaseNoticesShowOnceWithTheirIconAndAreConfirmedOnClose)
{
    struct Case {
        const char* message;
        qint32 id;
        const char* icon;
    };
    for (const Case c : {Case{"chipsPurchased", 31, "MCChipIcon"}, Case{"vipPurchased", 32, "MCVipBigger"}}) {
        SCOPED_TRACE(c.message);
        const QJsonArray notice{c.id, 0, 0, 0, 0, "VIP for 7 days"};
        // Calls left from the case before are dropped, so the counts below start from 0.
        client.clearSent();
        client.message(QString::fromLatin1(c.message), notice);
        client.advance(0ms);
        auto box = std::dynamic_pointer_cast<MessageBox>(SPopUps::getInstance().selectedItem());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), QStringLiteral("You purchased VIP for 7 days"));
        EXPECT_EQ(box->title(), QStringLiteral("Purchase"));
        EXPECT_EQ(box->imageLeft(), QString::fromLatin1(c.icon));
        EXPECT_TRUE(box->labelCancel().isEmpty());
        EXPECT_EQ(client.count("notificationReceived"), 0);
        box->ok();
        EXPECT_EQ(client.last("notificationReceived").params, QJsonArray{c.id});
        client.advance(1s);
        client.message(QString::fromLatin1(c.message), notice);
        client.advance(1s);
        EXPECT_EQ(SPopUps::getInstance().length(), 0) << "an id shows once a run";
        EXPECT_EQ(client.count("notificationReceived"), 1);
    }
    // A notice that comes as an error answer.
    link().call(QStringLiteral("chipsPurchased"), {40});
    // Answers the call just made with an error, so the name chipsPurchased comes back as a failed
    // reply and not as a notice.
    client.refuse(client.last("chipsPurchased"), 1);
    client.advance(0ms);
    EXPECT_EQ(SPopUps::getInstance().length(), 0) << "an error shows nothing";
}

// Both products are in the catalogue, but buying the one priced in money sends no buy call. The
// single call carries just the product's id, 2.
TEST_F(Catalogue, OnlyProductsPricedInChipsAreBought)
{
    setProducts({entry(1, 1000, Product::chipPack), entry(2, 100, Product::vipStatus, 7, Product::chips)});
    client.clearSent();
    products().buy(*products().getProductById(1));
    products().buy(*products().getProductById(2));
    EXPECT_EQ(client.count("buy"), 1);
    EXPECT_EQ(client.last("buy").params, QJsonArray{2});
}

} // namespace
