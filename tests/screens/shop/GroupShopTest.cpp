/*
 * Runs a real shop screen without its view and checks what each press sends to the server, which
 * clips it plays and which pop-ups remain. The fixture loads a small catalogue and one friend, and
 * the shop is opened through the products service and picked up from the root screen's pop-up
 * list. A test then chooses a gift and a recipient, presses, and answers the recorded call by hand
 * with a reply or a refusal. Pop-ups that follow a closing are looked for after the test clock has
 * been advanced.
 */
#include "screens/shop/GroupShop.h"

#include "core/popups/MessageBox.h"
#include "core/registry/CC.h"
#include "core/sounds/SSounds.h"
#include "screens/social/GPopUpLoginToFB.h"
#include "services/economy/ShopFixture.h"
#include "services/tops/TopItem.h"

namespace {

class Shop : public ShopTest {
protected:
    static constexpr int giftId = 21;

    void SetUp() override
    {
        // Product 21 is priced in chips and counts as for sale; product 1 has no such currency and
        // does not. The last test relies on this difference.
        setProducts(
            {entry(1, 1000, Product::chipPack, 500), entry(giftId, 500, Product::gift, 1, Product::chips)});
        client.message(QStringLiteral("setFriends"), {friendRow(11, 1)});
    }
    std::shared_ptr<GroupShop> open(
        int tab = SProducts::giftsTab, std::shared_ptr<UserInfoKobb> user = nullptr)
    {
        products().showShop(tab, std::move(user));
        // The newest pop-up is taken as the shop. The cast gives null if something else was opened
        // last, hence the assertion in the first test.
        return std::dynamic_pointer_cast<GroupShop>(GroupMain::getInstance().gPopUps().items().back());
    }
    bool shopShown() { return GroupMain::getInstance().gPopUps().count() > 0; }
    QStringList& clips() { return client.platform().audio_.clips; }
};

TEST_F(Shop, FreeGiftsGoFirstAndTheCountDropsAtOnce)
{
    // The count is set once for all three rounds: 2, then 1, then 0. The third round can expect
    // the paid call only if each free gift has already been taken off.
    own().setFreeGifts(2);
    const char* expected[] = {"makeFreeGift", "makeFreeGift", "makeGift"};
    for (const char* method : expected) {
        SCOPED_TRACE(method);
        auto shop = open();
        ASSERT_TRUE(shop);
        shop->selectGift(0, nullptr);
        shop->selectRecipient(0, nullptr);
        ASSERT_TRUE(shop->canGift());
        // Calls and clips caused by opening and choosing are dropped here, so the checks below see
        // the press alone.
        client.clearSent();
        clips().clear();
        shop->makeGift();
        EXPECT_EQ(client.count(QString::fromLatin1(method)), 1);
        EXPECT_EQ(client.last(QString::fromLatin1(method)).params, (QJsonArray{giftId, 11}));
        // A free gift clicks and a paid one does not. The QByteArray makes this a comparison of
        // text; two plain char pointers would be compared by address.
        EXPECT_EQ(clips().contains("click"), QByteArray(method) == "makeFreeGift");
        client.reply(client.last(QString::fromLatin1(method)), true);
        EXPECT_FALSE(shopShown()) << "any answer closes the shop";
        client.advance(1s);
    }
    EXPECT_EQ(own().freeGifts(), 0);
}

TEST_F(Shop, NothingIsSentWithoutAGiftAndARecipientPlayer)
{
    own().setFreeGifts(1);
    struct Case {
        int gift;
        int recipient;
    };
    // Slot 1 is an invite slot: it holds no player.
    for (const Case c : {Case{-1, 0}, Case{0, -1}, Case{0, 1}}) {
        auto shop = open();
        // An index of -1 leaves that choice unmade, so the three cases are no gift, no recipient,
        // and a recipient slot without a player.
        if (c.gift >= 0)
            shop->selectGift(c.gift, nullptr);
        if (c.recipient >= 0)
            shop->selectRecipient(c.recipient, nullptr);
        client.clearSent();
        shop->makeGift();
        // Both calls are ruled out, since a press that wrongly went through could take either the
        // free or the paid way.
        EXPECT_EQ(client.count("makeFreeGift") + client.count("makeGift"), 0) << c.gift << c.recipient;
        EXPECT_EQ(own().freeGifts(), 1);
        shop->close();
    }
}

TEST_F(Shop, AGivenPlayerIsChosenAlready)
{
    // Player 44 is not the friend from the set-up, yet takes slot 0 and is selected without a call
    // of selectRecipient.
    auto ann = std::make_shared<UserInfoKobb>(44, QStringLiteral("Ann"));
    auto shop = open(SProducts::giftsTab, ann);
    EXPECT_EQ(shop->selectedRecipient(), 0);
    shop->selectGift(0, nullptr);
    client.clearSent();
    shop->makeGift();
    EXPECT_EQ(client.last("makeGift").params, (QJsonArray{giftId, 44}));
}

TEST_F(Shop, AnswersCloseTheShopAndOnlyAFailedGiftOffersTheChips)
{
    struct Case {
        const char* call;
        bool fails;
        bool alert;
    };
    for (const Case c :
        {Case{"buy", true, false}, Case{"buy", false, false}, Case{"makeFreeGift", true, false},
            Case{"makeGift", false, false}, Case{"makeGift", true, true}}) {
        SCOPED_TRACE(std::string(c.call) + (c.fails ? " refused" : " done"));
        auto shop = open(SProducts::chipsTab);
        // The call goes out over the link and not through a button, so the shop has to react to
        // the method's answer and not to a press of its own.
        const QString method = QString::fromLatin1(c.call);
        // The server's answer to a call of the method, whoever made it.
        link().call(method, {1});
        if (c.fails)
            client.refuse(client.last(method), 201);
        else
            client.reply(client.last(method), true);
        EXPECT_FALSE(shopShown());
        client.advance(0ms);
        EXPECT_EQ(SPopUps::getInstance().length(), c.alert ? 1 : 0);
        if (c.alert) {
            auto box = std::dynamic_pointer_cast<MessageBox>(SPopUps::getInstance().selectedItem());
            ASSERT_TRUE(box);
            // The shop was opened on the chips tab, so the tab is moved away first; otherwise the
            // check after OK would hold even if OK chose no tab.
            products().setSelectedIndexTab(SProducts::giftsTab);
            box->ok();
            EXPECT_TRUE(shopShown()) << "OK opens the shop anew";
            EXPECT_EQ(products().selectedIndexTab(), SProducts::chipsTab);
            EXPECT_EQ(recipients(), (std::vector<double>{11, 0, 0, 0, 0}));
        }
        // OK has opened another shop in the last case, and closing it keeps the cases independent
        // of their order.
        GroupMain::getInstance().hideShop();
        client.advance(1s);
    }
}

TEST_F(Shop, TabsClickAndStayForTheNextOpeningUnlessSoundsAreOff)
{
    auto shop = open(SProducts::vipTab);
    clips().clear();
    shop->selectTab(SProducts::giftsTab);
    EXPECT_EQ(clips(), QStringList{"click"});
    shop->onClickClose();
    EXPECT_EQ(clips(), (QStringList{"click", "clickCancel"}));
    EXPECT_FALSE(shopShown());
    client.advance(1s);
    // keepTab asks for whichever tab was used last: the gifts tab chosen by hand, not the VIP tab
    // the first shop was opened on.
    open(SProducts::keepTab);
    EXPECT_EQ(products().selectedIndexTab(), SProducts::giftsTab);

    SSounds::getInstance().setDisabled(true);
    clips().clear();
    auto quiet = open();
    quiet->selectTab(SProducts::chipsTab);
    quiet->onClickClose();
    EXPECT_TRUE(clips().isEmpty());
}

TEST_F(Shop, AnInviteSlotClosesTheShopBeforeTheInvitationsOpen)
{
    auto shop = open();
    shop->invite();
    EXPECT_FALSE(shopShown());
    client.advance(0ms);
    EXPECT_TRUE(SPopUps::getInstance().hasClass(PopUpClass::of<GPopUpLoginToFB>()))
        << "without a social login the prompt comes instead";
    // A closed shop hears no more answers.
    link().call(QStringLiteral("makeGift"), {1});
    // In an open shop a refused paid gift brings up a message box, so a queue length still at 1
    // shows that the closed shop did not react.
    client.refuse(client.last("makeGift"), 201);
    client.advance(1s);
    EXPECT_EQ(SPopUps::getInstance().length(), 1);
}

TEST_F(Shop, FiguresReadAsTheCatalogueSendsThem)
{
    EXPECT_EQ(GroupShop::priceText(0.99), QStringLiteral("0.99"));
    EXPECT_EQ(GroupShop::priceText(20000), QStringLiteral("20,000"));
    // A price that is not a number reads as empty text, so no "nan" can reach the screen.
    EXPECT_EQ(GroupShop::priceText(std::nan("")), QString());
    EXPECT_EQ(GroupShop::amountText(625000), QStringLiteral("625,000"));
    EXPECT_TRUE(GroupShop::forSale(products().getProductById(giftId).get()));
    EXPECT_FALSE(GroupShop::forSale(products().getProductById(1).get()));
    EXPECT_FALSE(GroupShop::forSale(nullptr));
    EXPECT_EQ(GroupShop::describe(products().getProductById(giftId).get()), QStringLiteral("Item 21"));
}

} // namespace
