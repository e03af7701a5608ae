/*
 * Runs the social connector against a fake network and checks its states, its events and the
 * requests it sends. Starting the connector leads to a login, the login to a profile request, and
 * the answer fills the player's own record; friends, invitations and wall posts build on that. The
 * fake holds each request until the test answers it, so the state between request and answer can
 * be checked. Answers and signals take effect within the call, without advancing a clock.
 */
#include "core/social/SSocFBM.h"

#include "core/social/FakeSocialSdk.h"
#include "support/TestClient.h"

namespace {

SocialPerson person(
    const QString& id, const QString& name, const QString& picture = {}, bool installed = false)
{
    return {id, name, picture, installed};
}

/// The connector over a network that the test answers, with the own record in its bag
/// and every event and state change written down.
class Connector : public ::testing::Test {
protected:
    TestClient client;
    std::shared_ptr<UserInfoKobb> own = std::make_shared<UserInfoKobb>(7);
    // The connector owns the fake through the unique_ptr below; this plain pointer is for giving
    // answers and is valid as long as the connector lives. It has to be declared first, because
    // the connector's initializer uses it.
    FakeSocialSdk* sdk = new FakeSocialSdk;
    SSocFBM soc{client.clock(), client.platform().device_, std::unique_ptr<SocialSdk>(sdk)};
    // The contract, with its default arguments.
    ISoc& api = soc;
    QStringList events;
    std::vector<int> states;
    std::vector<SocEvent> friendEvents;

    Connector()
    {
        for (const QString& type : {SocEvent::INIT, SocEvent::LOGIN, SocEvent::UPDATE_THIS_USER_INFO,
                 SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO, SocEvent::UPDATE_FRIENDS}) {
            soc.addEventListener(type, nullptr, [this](const SocEvent& e) {
                events << e.type;
                if (e.type == SocEvent::UPDATE_FRIENDS)
                    friendEvents.push_back(e);
            });
        }
        QObject::connect(
            &soc.state(), &SocState::stateChanged, [this] { states.push_back(soc.state().state()); });
    }

    bool init()
    {
        // The bag carries a plain pointer and owns nothing. The record is declared before the
        // connector, so it is destroyed after it.
        return soc.init(QVariantMap{{"userInfo", QVariant::fromValue<QObject*>(own.get())},
            {"CUserInfo", "UserInfoKobb"}, {"appid", "app-1"}});
    }
    /// Logged in with the own profile read.
    void loggedIn()
    {
        // Must be set before the start: only then does the start log in at once and leave a
        // profile request to answer.
        sdk->authenticated = true;
        init();
        FakeSocialSdk::answer(sdk->profiles, std::optional(person("1001", "Ann")));
        // Tests that use this helper count events from here; the recorded states are kept.
        events.clear();
    }
};

TEST_F(Connector, AnAuthenticatedPlayerIsLoggedInAtOnceAndTheProfileFillsTheOwnRecord)
{
    sdk->authenticated = true;
    EXPECT_TRUE(init());
    EXPECT_EQ(sdk->appId, "app-1");
    EXPECT_EQ(events, (QStringList{"INIT", "LOGIN"}));
    EXPECT_EQ(soc.key(), "access-1");
    EXPECT_TRUE(sdk->logins.empty()) << "no login dialog for a player already logged in";

    FakeSocialSdk::answer(sdk->profiles, std::optional(person("1001", "Ann")));
    EXPECT_EQ(events, (QStringList{"INIT", "LOGIN", "UPDATE_THIS_USER_INFO"}));
    // The whole sequence is compared, so an extra, missing or reordered state change fails.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(own->socId(), "1001") << "the network's id, without the game's prefix";
    EXPECT_EQ(own->name(), "Ann");
    // The answer had no picture, so the address is built from the id.
    EXPECT_EQ(own->photo(), "https://graph.facebook.com/1001/picture?type=square");
}

TEST_F(Connector, AProfileAnswerTellsWhatItKnowsAndAFailedOneStillEndsTheRequest)
{
    struct Case {
        const char* what;
        std::optional<SocialPerson> answer;
        QString socId, name, photo;
    };
    // What the answer lacks is left alone or derived: an empty name keeps Guest, and a missing
    // picture becomes the address made from the id. A failure changes no field, yet the state
    // still moves on and the event is sent, so nobody waits for ever.
    const Case cases[] = {
        {"a picture of its own", person("1001", "Ann", "http://127.0.0.1/ann.png"), "1001", "Ann",
            "http://127.0.0.1/ann.png"},
        {"no name", person("1001", ""), "1001", "Guest",
            "https://graph.facebook.com/1001/picture?type=square"},
        {"a failure", std::nullopt, "", "Guest", ""},
    };
    init();
    for (const Case& c : cases) {
        // The cases share one record, so the values of the previous answer have to be cleared
        // first.
        own->setSocId({});
        own->setName("Guest");
        own->setPhoto({});
        events.clear();
        // This needs no authenticated player; the login begun by the start is still open here.
        soc.updateUserInfo();
        EXPECT_EQ(soc.state().state(), SocState::UPDATING_USER_INFO) << c.what;
        FakeSocialSdk::answer(sdk->profiles, c.answer);
        EXPECT_EQ(soc.state().state(), SocState::UPDATED_USER_INFO) << c.what;
        EXPECT_EQ(events, QStringList{"UPDATE_THIS_USER_INFO"}) << c.what;
        EXPECT_EQ(own->socId(), c.socId) << c.what;
        EXPECT_EQ(own->name(), c.name) << c.what;
        EXPECT_EQ(own->photo(), c.photo) << c.what;
    }
}

TEST_F(Connector, WithoutAuthenticationTheLoginWaitsForTheNetworkAndACancelLeavesItReady)
{
    EXPECT_TRUE(init());
    EXPECT_EQ(soc.state().state(), SocState::LOGGININ);
    // The start itself asked for the login; the test has not called login yet.
    ASSERT_EQ(sdk->logins.size(), 1u);
    EXPECT_EQ(sdk->logins[0], (QStringList{"public_profile", "user_friends"}));
    EXPECT_EQ(events, QStringList{"INIT"});

    // A cancel and a failure both lead back to the state from which login can be called again, and
    // neither adds an event to the list checked at the end.
    emit sdk->loginCancelled();
    EXPECT_EQ(soc.state().state(), SocState::INITIALIZED);
    EXPECT_TRUE(soc.key().isEmpty());

    soc.login();
    emit sdk->loginFailed("refused");
    EXPECT_EQ(soc.state().state(), SocState::INITIALIZED);

    soc.login();
    // The fake becomes authenticated before it signals the login, since its access token is empty
    // until then and the key checked below comes from it.
    sdk->acceptLogin();
    EXPECT_EQ(soc.state().state(), SocState::UPDATING_USER_INFO);
    EXPECT_EQ(events, (QStringList{"INIT", "LOGIN"}));
    EXPECT_EQ(soc.key(), "access-1");
}

TEST_F(Connector, WithoutTheNetworkNothingStartsAndALaterStartMayTryAgain)
{
    auto none = std::make_unique<FakeSocialSdk>();
    // Set before the move, because the pointer is empty afterwards.
    none->supportedFlag = false;
    SSocFBM unsupported{client.clock(), client.platform().device_, std::move(none)};
    EXPECT_FALSE(unsupported.supported());
    EXPECT_FALSE(unsupported.init(
        QVariantMap{{"userInfo", QVariant::fromValue<QObject*>(own.get())}, {"CUserInfo", "UserInfoKobb"}}));
    EXPECT_EQ(unsupported.state().state(), SocState::WAIT);
    EXPECT_FALSE(unsupported.initialized());
    // The bag lacks CUserInfo, which throws instead of returning false. The state is still WAIT
    // afterwards, so a start with a full bag remains possible.
    EXPECT_THROW(soc.init(QVariantMap{{"userInfo", QVariant::fromValue<QObject*>(own.get())}}), SocError);
    EXPECT_EQ(soc.state().state(), SocState::WAIT);
}

TEST_F(Connector, AFriendRefreshListsThePlayingFriendsAndTheInvitableOnesWithANameAsTheyCame)
{
    loggedIn();
    EXPECT_TRUE(soc.updateFriends());
    FakeSocialSdk::answer(sdk->friendRequests,
        std::optional(QList{person("101", "Bob", {}, true), person("202", "Cleo", {}, true)}));
    EXPECT_TRUE(events.isEmpty()) << "the invitable friends come first";
    // The second person has no name and is dropped, so ids and records hold inv-1 and inv-3 in the
    // order of the answer. This answer completes the refresh and releases both events.
    FakeSocialSdk::answer(sdk->invitableRequests,
        std::optional(QList{person("inv-1", "Eve", "http://127.0.0.1/eve.png"), person("inv-2", ""),
            person("inv-3", "Finn")}));

    EXPECT_EQ(events, (QStringList{"UPDATE_INVITABLE_FRIENDS_USER_INFO", "UPDATE_FRIENDS"}));
    EXPECT_EQ(soc.arFriends(), (QStringList{"101", "202"}));
    EXPECT_EQ(soc.arAppUsersFriends(), (QStringList{"101", "202"})) << "every friend answered plays";
    EXPECT_EQ(soc.arNotAppUsersFriends(), (QStringList{"inv-1", "inv-3"}));
    // Taken by reference, so the count after the second refresh looks at the same list.
    auto& invitable = soc.arInvitableFriendsUserInfo();
    ASSERT_EQ(invitable.count(), 2);
    // An invitable friend has no uid in the game, just the id from the network.
    EXPECT_EQ(invitable.at(0)->uid(), 0);
    EXPECT_EQ(invitable.at(0)->socId(), "inv-1");
    EXPECT_EQ(invitable.at(0)->photo(), "http://127.0.0.1/eve.png");
    EXPECT_EQ(invitable.at(1)->name(), "Finn");
    ASSERT_EQ(friendEvents.size(), 1u);
    EXPECT_EQ(friendEvents[0].arAppFriendUid, (QStringList{"101", "202"}));
    EXPECT_EQ(friendEvents[0].arNotAppFriendUid, (QStringList{"inv-1", "inv-3"}));
    EXPECT_FALSE(friendEvents[0].error);

    // A refresh whose requests fail keeps the invitable friends and reports no ids.
    events.clear();
    EXPECT_TRUE(soc.updateFriends());
    FakeSocialSdk::answer(sdk->friendRequests, std::optional<QList<SocialPerson>>());
    // A failed answer still completes the refresh with both events. The friend ids are emptied,
    // while the two invitable records survive from the refresh before.
    FakeSocialSdk::answer(sdk->invitableRequests, std::optional<QList<SocialPerson>>());
    EXPECT_EQ(events, (QStringList{"UPDATE_INVITABLE_FRIENDS_USER_INFO", "UPDATE_FRIENDS"}));
    EXPECT_TRUE(soc.arFriends().isEmpty());
    EXPECT_EQ(invitable.count(), 2);
    EXPECT_TRUE(friendEvents.back().arNotAppFriendUid.isEmpty());
}

TEST_F(Connector, FriendsAreNotAskedForBeforeTheLogin)
{
    // Before the start the refusal comes with an event that carries the error. During the login it
    // is just the return value, and in neither case is the network asked.
    EXPECT_FALSE(soc.updateFriends()) << "not started";
    EXPECT_EQ(events, QStringList{"UPDATE_FRIENDS"}) << "the refusal is reported";
    ASSERT_TRUE(friendEvents.back().error);
    EXPECT_EQ(friendEvents.back().error->errorID(), SocError::NOT_INITIALIZED);

    init();
    events.clear();
    EXPECT_FALSE(soc.updateFriends()) << "logging in";
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(sdk->friendRequests.empty());
}

TEST_F(Connector, AnInvitationSkippingTheGameScreenOpensTheNetworksDialogWithinItsLimits)
{
    loggedIn();
    // Sixty ids go in and the first 50 reach the dialog; likewise the message of 45 letters is cut
    // to 40.
    QStringList sixty;
    for (int i = 1; i <= 60; ++i)
        sixty << QString::number(i);
    const QString long45 = QString(45, u'm');
    EXPECT_TRUE(api.showInviteFriend(long45, "Come and play", sixty.join(u','), true));
    ASSERT_EQ(sdk->dialogs.size(), 1u);
    EXPECT_EQ(sdk->dialogs[0].message, QString(40, u'm'));
    EXPECT_EQ(sdk->dialogs[0].title, "Come and play");
    EXPECT_EQ(sdk->dialogs[0].filter, "app_non_users");
    EXPECT_EQ(sdk->dialogs[0].recipients, sixty.mid(0, 50));

    EXPECT_TRUE(api.showInviteFriend("hi", "t", "", true));
    EXPECT_TRUE(sdk->dialogs[1].recipients.isEmpty()) << "the player chooses in the dialog";
}

TEST_F(Connector, AnInvitationGoesToTheGameScreenUnlessSkippedOrThereIsNone)
{
    loggedIn();
    QStringList asked;
    soc.setInviteScreen([&](const QString& message, const QString& title, const QString& to) {
        asked << message << title << to;
        // Returning false shows that the screen's own answer is passed back, since the dialog path
        // returns true.
        return false;
    });
    // Default arguments come from the static type of the expression, so calls that leave some out
    // go through the ISoc reference. Here the omitted last one means that the game screen is not
    // skipped.
    EXPECT_FALSE(api.showInviteFriend("m", "t", "inv-1")) << "the screen's answer";
    EXPECT_EQ(asked, (QStringList{"m", "t", "inv-1"}));
    EXPECT_TRUE(sdk->dialogs.empty());

    // An empty function removes the screen, and the same call then falls back to the network's
    // dialog.
    soc.setInviteScreen({});
    EXPECT_TRUE(api.showInviteFriend("m", "t", "inv-1"));
    EXPECT_EQ(sdk->dialogs.size(), 1u);
}

TEST_F(Connector, ADialogThatEndsWithoutALoggedInPlayerLeavesTheNetworkReady)
{
    loggedIn();
    api.showInviteFriend("m", "t", "", true);
    // Two dialogs are opened up front so that each has its own callback: one is answered while the
    // player is logged in, the other after the network has dropped the player.
    api.showInviteFriend("m", "t", "", true);
    ASSERT_EQ(sdk->dialogAnswers.size(), 2u);
    sdk->dialogAnswers[0](DialogOutcome::Cancelled, {});
    EXPECT_EQ(soc.state().state(), SocState::UPDATED_USER_INFO) << "still logged in";
    // The fake changes without a signal, so the connector can notice the lost login only when the
    // dialog's answer arrives.
    sdk->authenticated = false;
    sdk->dialogAnswers[1](DialogOutcome::Failed, {});
    EXPECT_EQ(soc.state().state(), SocState::INITIALIZED);
}

TEST_F(Connector, AProfileAddressIsTheNetworksPageOfTheId)
{
    // No id gives no address, not the bare start of one.
    EXPECT_EQ(soc.getURL(""), "");
    EXPECT_EQ(soc.getURL("123"), "https://www.facebook.com/app_scoped_user_id/123");
}

TEST_F(Connector, AWallPostGoesToTheFeedWithItsFieldsOnceTheNetworkHasStarted)
{
    EXPECT_FALSE(api.wallPost("I won"));
    loggedIn();
    // An empty message is refused even when logged in. Neither this call nor the one before the
    // start reaches the feed.
    EXPECT_FALSE(api.wallPost(""));
    EXPECT_TRUE(sdk->posts.empty());
    EXPECT_TRUE(api.wallPost("I won", "http://x/p.png", "ok?", "http://x/app", "Tesselo", "Play it"));
    ASSERT_EQ(sdk->posts.size(), 1u);
    // The message becomes the description, and the last two arguments become name and caption. The
    // action repeats the name and the link, and the third argument has no field in the post.
    const QJsonObject expected{{"name", "Tesselo"}, {"caption", "Play it"}, {"link", "http://x/app"},
        {"description", "I won"}, {"picture", "http://x/p.png"},
        {"actions", QJsonArray{QJsonObject{{"name", "Tesselo"}, {"link", "http://x/app"}}}}};
    EXPECT_EQ(sdk->posts[0], expected);
}

} // namespace
