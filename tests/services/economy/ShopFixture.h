/*
 * Gives shop tests a client that is logged in and has its root screen, plus builders for the rows
 * the server would send. A test builds entries with entry() or friendRow(), delivers catalogue
 * entries through setProducts(), and reads the outcome back as plain ids with ids() and
 * recipients(). The services are singletons reached through getInstance(), so they are created in
 * the constructor ahead of the login.
 */
#pragma once

#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "screens/shell/GroupMain.h"
#include "services/economy/SProducts.h"
#include "services/tops/SFriends.h"
#include "support/TestClient.h"

#include <QJsonArray>
#include <QJsonObject>

/// A whole client with its root screen, logged in as player 7, and catalogue entries
/// in the server's form to send it.
class ShopTest : public ::testing::Test {
protected:
    static constexpr double ownUid = 7;

    ShopTest()
    {
        // The root screen is prepared and handed to the application before the connection is
        // opened, so it is in place when the login is accepted.
        GroupMain& root = GroupMain::getInstance();
        root.preinitialize();
        client.app().setRootScreen(&root);
        // Called just to create the services, so that they exist before the first server message
        // arrives.
        SProducts::getInstance();
        SFriends::getInstance();
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        client.acceptLogin(ownUid);
    }

    // Takes the root screen away while the client is still alive: members are destroyed only after
    // this body has run.
    ~ShopTest() override { client.app().setRootScreen(nullptr); }

    SProducts& products() { return SProducts::getInstance(); }
    UserInfoKobb& own() { return SLobby::getInstance().userInfo(); }

    static QJsonObject entry(
        int id, double price, int type, double count = 100, int currency = Product::money)
    {
        // Texts and pictures follow from the id, so entry 5 is called "Item 5" and differs visibly
        // from its neighbours.
        return {{"id", id}, {"description", QStringLiteral("Item %1").arg(id)},
            {"iconURI", QStringLiteral("http://127.0.0.1:8180/p%1.svg").arg(id)}, {"price", price},
            {"currency", currency}, {"count", count}, {"type", type}};
    }
    void setProducts(const QJsonArray& entries) { client.message(QStringLiteral("setProducts"), entries); }
    /// A friend row with a player, at its place.
    static QJsonObject friendRow(double uid, double place)
    {
        return {{"id", uid}, {"name", QStringLiteral("F%1").arg(uid)}, {"avatarUrl", ""}, {"socialId", ""},
            {"online", true}, {"vip", false}, {"money", 100}, {"place", place}};
    }
    static std::vector<int> ids(const ObservableList<Product>& list)
    {
        // Keeps the order of the list, so a comparison checks sorting as well as content.
        std::vector<int> out;
        for (const auto& product : list)
            out.push_back(product->id());
        return out;
    }
    /// The uid of each recipient slot's player, 0 for an invite slot.
    std::vector<double> recipients()
    {
        std::vector<double> out;
        for (const auto& slot : products().acTopItems())
            out.push_back(slot->userInfo() ? slot->userInfo()->uid() : 0);
        return out;
    }

    TestClient client;
};
