/*
 * Drives a connector that adds nothing to the base, mostly through the ISoc interface, so what is
 * checked here is the default behaviour a network's connector inherits. The fixture supplies the
 * clock, a fake device and a complete parameter bag, and a test switches between "not started" and
 * "started" by calling setInitialized itself. Calls made too early are refused in three ways: init
 * throws a SocError, updateFriends reports the error inside an event, and toURL and wallPost
 * return false. The remaining tests cover the turn among invitable friends, the delivery of events
 * to listeners, and the state holder on its own.
 */
#include "core/social/Soc.h"
#include "core/social/SSocials.h"

#include "core/logs/SLogs.h"
#include "support/TestClient.h"

#include <stdexcept>

namespace {

/// A connector that keeps every default of the base, and lets the test declare it
/// started as a network's connector would.
class BareSoc : public Soc {
public:
    using Soc::setInitialized;
    using Soc::Soc;
};

// Stands in for a device whose opening of an address fails with an exception, which toURL has to
// turn into a plain false.
class ThrowingDevice : public FakeDevice {
public:
    void openUrl(const QUrl&) override { throw std::runtime_error("no browser"); }
};

// The order of the members matters: the client comes first, the device reference points into its
// platform, and the connector is built from both.
class SocialBase : public ::testing::Test {
protected:
    TestClient client;
    FakeDevice& device = client.platform().device_;
    BareSoc bare{client.clock(), device};
    ISoc& soc = bare;
    // The bag carries this record only as a raw pointer, so the fixture holds the ownership.
    std::shared_ptr<UserInfoKobb> own = std::make_shared<UserInfoKobb>(7);

    // Returns a bag that init accepts. The tests for refusals start from it and spoil one entry at
    // a time, so that a refusal can be traced to that entry.
    QVariantMap bag() const
    {
        // The record is wrapped as a QObject pointer, not as its own class, because a QVariant
        // keeps the exact type it was given. The null user in the refusal test is wrapped in the
        // same way.
        return {{"userInfo", QVariant::fromValue<QObject*>(own.get())}, {"CUserInfo", "UserInfoKobb"},
            {"appid", "app-1"}};
    }
    // Replaces the whole list. Each id is passed in the place of the name, which is what
    // nextName() reads back, and the numeric id is 0 for all the records.
    void fillInvitable(const QStringList& ids)
    {
        std::vector<std::shared_ptr<UserInfoKobb>> records;
        for (const QString& id : ids)
            records.push_back(std::make_shared<UserInfoKobb>(0, id, QString(), QString()));
        soc.arInvitableFriendsUserInfo().replaceAll(std::move(records));
    }
    // Each call moves the turn on by one friend, so the number and order of calls are part of a
    // test's result.
    QString nextName()
    {
        const auto next = soc.getNextInvitableFriendUserInfo();
        return next ? next->name() : QStringLiteral("none");
    }
};

TEST_F(SocialBase, ANewConnectorHasStartedNothingAndHoldsNothing)
{
    EXPECT_EQ(soc.state().state(), SocState::WAIT);
    EXPECT_FALSE(soc.initialized());
    EXPECT_FALSE(soc.updatedUserInfo());
    EXPECT_TRUE(soc.key().isNull());
    EXPECT_TRUE(soc.sessionKey().isNull());
    EXPECT_TRUE(soc.locale().isNull());
    // QString compares a null string equal to an empty one, so this accepts either, while the
    // isNull checks above insist on a string that was never set.
    EXPECT_EQ(soc.uidReferrer(), "");
    EXPECT_EQ(soc.referrerType(), 0);
    EXPECT_TRUE(soc.arFriends().isEmpty());
    EXPECT_TRUE(soc.arAppUsersFriends().isEmpty());
    EXPECT_TRUE(soc.arNotAppUsersFriends().isEmpty());
    EXPECT_TRUE(soc.arInvitableFriendsUserInfo().empty());
    EXPECT_EQ(soc.getNextInvitableFriendUserInfo(), nullptr);
    EXPECT_EQ(soc.getURL("123"), "");
    // Unlike toURL and wallPost, these two answer true even before the start.
    EXPECT_TRUE(soc.login());
    EXPECT_TRUE(soc.showInviteFriend("come", "play", "1,2"));
}

TEST_F(SocialBase, AConnectorWithoutANameOfItsOwnRefusesToGiveOne)
{
    try {
        (void)soc.name();
        // Reached only if name() returns. An exception of another type passes the handler below
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Soc doesn't has a name yet. Redefine this function");
    }
}

TEST_F(SocialBase, InvitableFriendsComeRoundInTurnAndTheTurnOutlivesARefill)
{
    fillInvitable({"a", "b", "c"});
    // The elements of a braced list are evaluated from left to right, so the four calls happen in
    // the order written. They take places 0, 1, 2 and then 0 again, which leaves the turn at place
    // 1.
    EXPECT_EQ(
        (QStringList{nextName(), nextName(), nextName(), nextName()}), (QStringList{"a", "b", "c", "a"}));
    // The turn is at the second place: a longer list goes on from there, a shorter one
    // starts again.
    fillInvitable({"d", "e", "f"});
    EXPECT_EQ(nextName(), "e");
    // Taking "e" moved the turn to place 2, which a list of two does not have, so the turn goes
    // back to place 0 and gives "g".
    fillInvitable({"g", "h"});
    EXPECT_EQ(nextName(), "g");
    fillInvitable({});
    EXPECT_EQ(nextName(), "none");
}

TEST_F(SocialBase, InitRefusesABadBagInOrderAndChangesNothing)
{
    // Gives a copy of the good bag with one key taken out.
    const auto without = [&](const QString& key) {
        QVariantMap b = bag();
        b.remove(key);
        return b;
    };
    QVariantMap emptyUser = bag();
    // The key is present here but holds a null pointer, which must be refused just like a missing
    // key.
    emptyUser["userInfo"] = QVariant::fromValue<QObject*>(nullptr);
    QVariantMap emptyClass = bag();
    emptyClass["CUserInfo"] = "";
    // The table follows the order of the checks: the bag itself, then the user, then the class
    // name. The empty map lacks both entries and is reported for userInfo, which shows that the
    // user is looked at first.
    const struct {
        std::optional<QVariantMap> bag;
        const char* message;
    } cases[] = {
        {std::nullopt, "Soc.init; !parameters"},
        {QVariantMap{}, "Soc.init; !parameters.userInfo"},
        {without("userInfo"), "Soc.init; !parameters.userInfo"},
        {emptyUser, "Soc.init; !parameters.userInfo"},
        {without("CUserInfo"), "Soc.init; !parameters.CUserInfo"},
        {emptyClass, "Soc.init; !parameters.CUserInfo"},
    };
    // All cases share one connector, so a refusal that left something behind would also disturb
    // the cases after it.
    for (const auto& c : cases) {
        try {
            soc.init(c.bag);
            ADD_FAILURE() << "accepted, expected " << c.message;
        } catch (const SocError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.errorID(), SocError::WRONG_PARAM) << c.message;
        }
        EXPECT_EQ(soc.state().state(), SocState::WAIT) << c.message;
        EXPECT_FALSE(soc.initialized()) << c.message;
    }
}

TEST_F(SocialBase, InitKeepsAGoodBagAndLeavesBeingStartedToTheConnector)
{
    // A true result means only that the bag was accepted. The started flag and the state stay as
    // they were until a connector sets them.
    EXPECT_TRUE(soc.init(bag()));
    EXPECT_FALSE(soc.initialized());
    EXPECT_EQ(soc.state().state(), SocState::WAIT);
    // Not yet started, so the same bag is welcome again.
    EXPECT_TRUE(soc.init(bag()));
}

TEST_F(SocialBase, AStartedConnectorTakesAnotherBagOnlyToStartAgain)
{
    // Sets the flag without any init before it, since the flag alone decides whether another bag
    // is refused.
    bare.setInitialized(true);
    try {
        soc.init(bag());
        FAIL() << "accepted";
    } catch (const SocError& e) {
        EXPECT_EQ(e.message(), "Soc.init; _initialized");
        EXPECT_EQ(e.errorID(), SocError::ALREADY_INITIALIZED);
    }
    EXPECT_TRUE(soc.initialized());

    QVariantMap again = bag();
    // With this entry a started connector accepts the bag, but it also loses its started flag and
    // has to be declared started again.
    again["reinit"] = true;
    EXPECT_TRUE(soc.init(again));
    EXPECT_FALSE(soc.initialized());
}

TEST_F(SocialBase, FriendsAskedForBeforeTheStartAreRefusedInsideTheEvent)
{
    std::vector<SocEvent> seen;
    soc.addEventListener(SocEvent::UPDATE_FRIENDS, &bare, [&](const SocEvent& e) { seen.push_back(e); });
    // The refusal shows twice, as the false result and as one event that carries the error and an
    // empty list of friends.
    EXPECT_FALSE(soc.updateFriends());
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_TRUE(seen[0].error.has_value());
    EXPECT_EQ(seen[0].error->errorID(), SocError::NOT_INITIALIZED);
    EXPECT_EQ(seen[0].error->message(), "Soc.updateFriends; !initialized");
    EXPECT_TRUE(seen[0].arAppFriendUid.isEmpty());

    bare.setInitialized(true);
    EXPECT_TRUE(soc.updateFriends());
    // The count is still the one event from the refusal: once started, the base returns true and
    // sends no event of its own.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(SocialBase, OnlyAStartedConnectorOpensAddressesAndOnlyWebAndMarketOnes)
{
    // This same address opens further down, so only the missing start can be the reason for the
    // refusal.
    EXPECT_FALSE(soc.toURL("https://example.org/page"));
    bare.setInitialized(true);
    // The scheme decides: http, https and market open. An empty address or a bare path has no
    // scheme and is refused.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"https://example.org/page", true},
        {"http://example.org/", true},
        {"market://details?id=tesselo", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/domino/page", false},
    };
    for (const auto& [address, opens] : cases)
        EXPECT_EQ(soc.toURL(address, "_self"), opens) << address;
    // Three of the seven addresses reach the device, so a refused one is stopped before the device
    // is asked and not merely answered with false.
    ASSERT_EQ(device.opened.size(), 3u);
    EXPECT_EQ(device.opened[0], QUrl("https://example.org/page"));

    // A second connector is needed because a connector gets its device when it is built.
    ThrowingDevice broken;
    BareSoc other(client.clock(), broken);
    other.setInitialized(true);
    EXPECT_FALSE(static_cast<ISoc&>(other).toURL("https://example.org/page"));
}

TEST_F(SocialBase, AWallPostNeedsAStartedConnectorAndAMessage)
{
    // The message is good here, so the refusal comes from the missing start. After the start an
    // empty message is still refused, and the picture address may be left out or given.
    EXPECT_FALSE(soc.wallPost("I won"));
    bare.setInitialized(true);
    EXPECT_FALSE(soc.wallPost(""));
    EXPECT_TRUE(soc.wallPost("I won", "https://example.org/won.png"));
}

TEST_F(SocialBase, EventsReachTheirTypesListenersInOrderWhileTheyListen)
{
    QStringList heard;
    // Held by pointer so that it can be destroyed in the middle of the test, while the other two
    // live to the end.
    auto first = std::make_unique<QObject>();
    QObject second, third;
    soc.addEventListener(SocEvent::LOGIN, first.get(), [&](const SocEvent&) { heard << "first"; });
    soc.addEventListener(SocEvent::LOGIN, &second, [&](const SocEvent&) {
        heard << "second";
        // Joins during a delivery: hears the next one.
        soc.addEventListener(SocEvent::LOGIN, &third, [&](const SocEvent&) { heard << "late"; });
        // The exception must not reach the caller of dispatchEvent or keep the event from "third".
        // It ends up in the log instead, and the listener added just before it stays registered.
        throw std::runtime_error("handler broke");
    });
    soc.addEventListener(SocEvent::INIT, &third, [&](const SocEvent&) { heard << "init"; });
    soc.addEventListener(SocEvent::LOGIN, &third, [&](const SocEvent&) { heard << "third"; });

    soc.dispatchEvent({SocEvent::LOGIN});
    EXPECT_EQ(heard, (QStringList{"first", "second", "third"}));
    EXPECT_TRUE(SLogs::getInstance().text().contains("handler broke"));

    heard.clear();
    // Destroying the object is enough to end its listening; "second" is removed by an explicit
    // call. The two listeners left both belong to the third object, which shows that one object
    // may listen to the same type more than once.
    first.reset();
    soc.removeEventListener(SocEvent::LOGIN, &second);
    soc.dispatchEvent({SocEvent::LOGIN});
    EXPECT_EQ(heard, (QStringList{"third", "late"}));
    heard.clear();
    soc.dispatchEvent({SocEvent::INIT});
    EXPECT_EQ(heard, QStringList{"init"});
}

TEST(SocialState, NamesAndTheEarlyStates)
{
    // ERROR lies below zero, and a number outside the known states gives an empty name, not a
    // failure.
    const std::pair<int, const char*> names[]
        = {{-1, "ERROR"}, {0, "WAIT"}, {1, "INITIALIZING"}, {2, "INITIALIZED"}, {3, "LOGGININ"},
            {4, "LOGGED"}, {5, "UPDATING_USER_INFO"}, {6, "UPDATED_USER_INFO"}, {7, ""}};
    for (const auto& [state, name] : names)
        EXPECT_EQ(SocState::getName(state), name) << state;

    SocState holder;
    int changes = 0;
    QObject::connect(&holder, &SocState::stateChanged, [&] { ++changes; });
    // LOGGED is allowed from WAIT and INITIALIZING but no longer from INITIALIZED. The four calls
    // make only two changes, because the holder begins in WAIT and the second INITIALIZED repeats
    // the first.
    for (int state : {SocState::WAIT, SocState::INITIALIZING, SocState::INITIALIZED, SocState::INITIALIZED}) {
        holder.setState(state);
        EXPECT_EQ(holder.isAllow(SocState::LOGGED), state < SocState::INITIALIZED) << state;
    }
    EXPECT_EQ(changes, 2);
}

} // namespace
