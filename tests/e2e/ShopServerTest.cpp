/*
 * Drives the shop through the dispatcher as a client would: requests go in as JSON text, and
 * replies and notices come back as JSON objects kept in each client's inbox. The fixture fills the
 * catalogue, registers the login methods and then builds the shop, and tests set balances straight
 * on the player. Replies are picked out by request id and notices by method name, and both are
 * removed when read, so a later check sees only what is still unread.
 */
#include "game/Dispatcher.h"
#include "game/Login.h"
#include "game/QuietMethods.h"
#include "game/Shop.h"
#include "game/UserInfo.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <list>

using namespace devserver;

namespace {

class Inbox : public Peer {
public:
    Kind kind() const override { return Kind::Socket; }
    void deliver(const QJsonObject& message) override { got.push_back(message); }
    std::vector<QJsonObject> got;
};

struct Client {
    Inbox peer;
    qint64 uid = 0;
    int lastId = 0;
};

QJsonObject product(int id, double price, int currency, int count, int type)
{
    // The description is itself JSON text held in a string, so the tests compare it whole: product
    // 2 gives {"en_US": "P2"}.
    return {{"id", id}, {"description", QStringLiteral("{\"en_US\": \"P%1\"}").arg(id)},
        {"iconURI", QStringLiteral("http://127.0.0.1:9/p%1.svg").arg(id)}, {"price", price},
        {"currency", currency}, {"count", count}, {"type", type}};
}

/// The shop of a server with its login, over a small catalogue: a pack for money, a
/// pack for chips, VIP for chips and for money, and a gift.
class ServerShop : public ::testing::Test {
protected:
    static constexpr int packForMoney = 1;
    static constexpr int packForChips = 2;
    static constexpr int vipForChips = 11;
    static constexpr int vipForMoney = 12;
    static constexpr int gift = 21;

    // The dispatcher is built from parts of the world, so the world must stay declared above it.
    // The shop comes last and is destroyed first, while both are still alive.
    World world{7};
    Dispatcher dispatcher{world.players, world.sessions};
    // login() hands out references to these elements. A list never moves them as it grows, where a
    // vector could leave the first client dangling at the second login.
    std::list<Client> clients;
    std::unique_ptr<Shop> shop;

    void SetUp() override
    {
        // In this catalogue currency 1 is chips and 2 is money, and types 1, 2 and 3 are pack, VIP
        // and gift.
        world.economy.products = {product(packForMoney, 990, 2, 5000, 1),
            product(packForChips, 100, 1, 300, 1), product(vipForChips, 2000, 1, 7, 2),
            product(vipForMoney, 9990, 2, 30, 2), product(gift, 500, 1, 1, 3)};
        addLoginMethods(dispatcher, world);
        addQuietMethods(dispatcher);
        shop = std::make_unique<Shop>(dispatcher, world);
    }

    QJsonObject call(Client& client, const QString& method, const QJsonArray& params = {})
    {
        // Ids start at 1 because a message without an id reads as 0 below and must not pass for a
        // reply.
        const int id = ++client.lastId;
        dispatcher.handle(client.peer,
            QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}}).toJson());
        for (auto it = client.peer.got.begin(); it != client.peer.got.end(); ++it) {
            if ((*it)["id"].toInt() == id) {
                // Copied before the erase, which destroys the element the iterator points to.
                const QJsonObject reply = *it;
                client.peer.got.erase(it);
                return reply;
            }
        }
        ADD_FAILURE() << "no reply to " << method.toStdString();
        return {};
    }
    Client& login(const QString& device)
    {
        Client& client = clients.emplace_back();
        // What the login itself sends beyond the reply stays in the inbox, so tests take it or
        // clear it before they count notices.
        client.uid = qint64(call(client, "auth", {"AND", "0.0.71", "2016.02.16", "", "MD" + device})["result"]
                                .toObject()["userId"]
                                .toDouble());
        return client;
    }
    static std::vector<QJsonArray> take(Client& client, const QString& method)
    {
        std::vector<QJsonArray> found;
        // The predicate also collects, so matching messages are copied out and removed in one
        // pass.
        std::erase_if(client.peer.got, [&](const QJsonObject& m) {
            if (m["method"].toString() != method)
                return false;
            found.push_back(m["params"].toArray());
            return true;
        });
        return found;
    }
    // Needs a client that has logged in. It gives the server's own player, so a test can set money
    // or free gifts through it.
    Player& player(const Client& client) { return *world.players.find(client.uid); }
    // Gives 0 when the reply holds no error, since missing JSON values read as 0.
    static int errorOf(const QJsonObject& reply) { return reply["error"].toObject()["code"].toInt(); }
};

TEST_F(ServerShop, EveryLoginGetsTheCatalogue)
{
    Client& a = login("a");
    EXPECT_EQ(take(a, "setProducts"), std::vector<QJsonArray>{world.economy.products});
}

TEST_F(ServerShop, OnlyWhatIsPricedInChipsIsSoldAndOnlyWhenTheChipsCover)
{
    Client& a = login("a");
    // Enough for the pack and one VIP: 2100 - 100 + 300 = 2300, then 2300 - 2000 = 300, which no
    // longer covers a second VIP.
    player(a).money = 2100;
    struct Case {
        int product;
        int error;
    };
    // The gift is priced in chips and is still refused here, as gifts go through makeGift. Product
    // 99 is not in the catalogue.
    for (const Case c : {Case{packForMoney, Shop::notForSale}, Case{vipForMoney, Shop::notForSale},
             Case{gift, Shop::notForSale}, Case{99, Shop::unknown}}) {
        EXPECT_EQ(errorOf(call(a, "buy", {c.product})), c.error) << c.product;
    }
    EXPECT_EQ(player(a).money, 2100) << "a refusal takes nothing";
    a.peer.got.clear();

    EXPECT_EQ(call(a, "buy", {packForChips})["result"], true);
    EXPECT_EQ(player(a).money, 2300);
    const auto chips = take(a, "chipsPurchased");
    ASSERT_EQ(chips.size(), 1U);
    EXPECT_GT(chips[0][0].toInt(), Shop::firstNotice);
    EXPECT_EQ(chips[0][5].toString(), "{\"en_US\": \"P2\"}");
    EXPECT_EQ(take(a, "updateMoney").back()[0].toObject()["money"].toDouble(), 2300);

    EXPECT_EQ(call(a, "buy", {vipForChips})["result"], true);
    EXPECT_EQ(player(a).money, 300);
    EXPECT_TRUE(player(a).isVip());
    EXPECT_EQ(take(a, "updateVIP").size(), 1U);
    EXPECT_EQ(take(a, "haveFreeGifts"), std::vector<QJsonArray>{QJsonArray{Shop::vipFreeGifts}});
    const auto vip = take(a, "vipPurchased");
    ASSERT_EQ(vip.size(), 1U);
    EXPECT_NE(vip[0][0], chips[0][0]) << "each notice has an id of its own";

    EXPECT_EQ(errorOf(call(a, "buy", {vipForChips})), Shop::notEnoughChips);
    EXPECT_EQ(player(a).money, 300);
}

TEST_F(ServerShop, AGiftReachesItsRecipientAndItsProfileAndIsPaidOrFree)
{
    Client& a = login("a");
    Client& b = login("b");
    // Covers one gift at 500 and leaves 300, so the next paid gift is refused while the free one
    // still goes through.
    player(a).money = 800;
    player(a).freeGifts = 1;
    for (Client* c : {&a, &b})
        c->peer.got.clear();

    EXPECT_EQ(call(a, "makeGift", {gift, double(b.uid)})["result"], true);
    EXPECT_EQ(player(a).money, 300);
    const auto received = take(b, "giftReceived");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0][2].toDouble(), double(a.uid));
    EXPECT_EQ(received[0][7].toString(), "{\"en_US\": \"P21\"}");
    EXPECT_EQ(received[0][8].toString(), "http://127.0.0.1:9/p21.svg");
    const auto presented = take(a, "giftPresented");
    ASSERT_EQ(presented.size(), 1U);
    // The sender's notice holds the description, icon and other player at 5, 6 and 7, where the
    // recipient's has the first two at 7 and 8 and the sender at 2.
    EXPECT_EQ(presented[0][5], received[0][7]);
    EXPECT_EQ(presented[0][6], received[0][8]);
    EXPECT_EQ(presented[0][7].toDouble(), double(b.uid));
    EXPECT_NE(presented[0][0], received[0][0]);

    EXPECT_EQ(errorOf(call(a, "makeGift", {gift, double(b.uid)})), Shop::notEnoughChips);
    EXPECT_EQ(call(a, "makeFreeGift", {gift, double(b.uid)})["result"], true);
    EXPECT_EQ(player(a).money, 300) << "a free gift costs nothing";
    EXPECT_EQ(take(a, "haveFreeGifts"), std::vector<QJsonArray>{QJsonArray{0}});
    EXPECT_EQ(errorOf(call(a, "makeFreeGift", {gift, double(b.uid)})), Shop::notEnoughChips);

    // A product that is no gift, a gift to oneself and a player who does not exist. With 300 chips
    // left against a price of 500, the last two also show that the recipient is checked before the
    // balance.
    for (const QJsonArray& bad : {QJsonArray{packForChips, double(b.uid)}, QJsonArray{gift, double(a.uid)},
             QJsonArray{gift, 123456.0}}) {
        EXPECT_EQ(errorOf(call(a, "makeGift", bad)), Shop::unknown)
            << QJsonDocument(bad).toJson().constData();
    }
    // One paid gift and one free one; the refused requests must leave nothing in the profile.
    const QJsonArray kept = player(b).gifts;
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0]["fromUserId"].toDouble(), double(a.uid));
    EXPECT_EQ(kept[0]["iconURI"].toString(), "http://127.0.0.1:9/p21.svg");
}

} // namespace
