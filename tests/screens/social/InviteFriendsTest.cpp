/*
 * Follows an invitation from its entry points, through the login prompt or the invite screen, to
 * the request that reaches the social network. The connector holds the invitable friends,
 * SFriendsToInvite narrows them by search and carries the ticks, and GInviteFriends sends the
 * ticked ones. The fake SDK records each dialog, so the tests read the recipients and texts from
 * there. Whether startNetwork() has run decides between the prompt and the screen.
 */
#include "screens/social/GInviteFriends.h"
#include "screens/social/GPopUpLoginToFB.h"
#include "screens/social/SFriendsToInvite.h"

#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/social/FakeSocialSdk.h"
#include "core/social/SSocFBM.h"
#include "screens/shell/GroupMain.h"
#include "support/TestClient.h"

namespace {

/// A client whose social network the test answers, with its root screen made and the
/// own record in the start bag, as the start-up leaves them.
class Invitations : public ::testing::Test {
protected:
    TestClient client;
    // Both pointers only observe: the connector owns the SDK and the application owns the
    // connector.
    FakeSocialSdk* sdk = nullptr;
    SSocFBM* soc = nullptr;

    Invitations()
    {
        auto owned = std::make_unique<FakeSocialSdk>();
        // The plain pointers are taken before the moves, because a moved unique_ptr is empty
        // afterwards.
        sdk = owned.get();
        auto connector
            = std::make_unique<SSocFBM>(client.clock(), client.platform().device_, std::move(owned));
        soc = connector.get();
        // This closes the circle: an invitation asked of the connector comes back to the
        // application, which opens the screen. An empty answer counts as false.
        connector->setInviteScreen([this](const QString& m, const QString& t, const QString& to) {
            return client.app().showInviteFriend(m, t, to).value_or(false);
        });
        client.app().setSocial(std::move(connector));
        QVariantMap& bag = client.app().parameters();
        bag.insert("appid", QStringLiteral("app-7"));
        bag.insert("CUserInfo", QStringLiteral("UserInfoKobb"));
        bag.insert("userInfo", QVariant::fromValue<QObject*>(SLobby::getInstance().userInfoObject()));
        GroupMain::getInstance();
    }

    void startNetwork()
    {
        // The login is marked as present before init(), so the connector finds an authenticated
        // user when it starts.
        sdk->authenticated = true;
        soc->init(client.app().parameters());
    }
    void invitable(const QStringList& names)
    {
        std::vector<std::shared_ptr<UserInfoKobb>> records;
        for (const QString& name : names) {
            auto record = std::make_shared<UserInfoKobb>(0, name);
            record->setSocId("id-" + name);
            records.push_back(record);
        }
        // This fills the connector's list alone. Tests that work on SFriendsToInvite directly call
        // update() afterwards to take the new records over.
        soc->arInvitableFriendsUserInfo().replaceAll(std::move(records));
    }
    QStringList shown()
    {
        QStringList names;
        for (const auto& record : SFriendsToInvite::gi().ac())
            names << record->name();
        return names;
    }
    ObservableList<PopUp>& layer() { return GroupMain::getInstance().gPopUps(); }
    GInviteFriends* screen()
    {
        return layer().empty() ? nullptr : qobject_cast<GInviteFriends*>(layer().at(0).get());
    }
    int prompts()
    {
        // The second lets a queued prompt appear or a dismissed one go. The result tells whether a
        // prompt is there, not how many there are.
        client.advance(1s);
        return SPopUps::getInstance().hasClass(PopUpClass::of<GPopUpLoginToFB>()) ? 1 : 0;
    }
};

TEST_F(Invitations, TheSearchIsAPatternOverLowerCaseNamesAndABadPatternIsPlainText)
{
    invitable({"Anna", "Boris", "Anton", "Jo[y]"});
    struct Case {
        const char* typed;
        QStringList names;
        const char* kept;
    };
    // Spaces around the text are dropped. "a.n" finds Anna through "ann" but not Anton, whose
    // "ant" does not fit. "[y" is no valid pattern, so it is looked for as it stands and finds
    // Jo[y].
    const Case cases[] = {
        {"", {"Anna", "Boris", "Anton", "Jo[y]"}, ""},
        {"an", {"Anna", "Anton"}, "an"},
        {"  bo  ", {"Boris"}, "bo"},
        {"a.n", {"Anna"}, "a.n"},
        {"^b", {"Boris"}, "^b"},
        {"[y", {"Jo[y]"}, "[y"},
        {"zz", {}, "zz"},
    };
    SFriendsToInvite& friends = SFriendsToInvite::gi();
    friends.update();
    for (const Case& c : cases) {
        // Each search starts from the full list and not from the last result: "bo" finds Boris
        // although "an" has just hidden him.
        friends.setText(c.typed);
        EXPECT_EQ(shown(), c.names) << c.typed;
        EXPECT_EQ(friends.text(), c.kept) << c.typed;
    }
}

TEST_F(Invitations, TickingAllTouchesOnlyTheShownFriendsAndOnlyShownTicksAreInvited)
{
    invitable({"Anna", "Boris", "Anton"});
    SFriendsToInvite& friends = SFriendsToInvite::gi();
    friends.update();
    EXPECT_EQ(friends.getIDsString(), "id-Anna,id-Boris,id-Anton") << "all ticked at first";
    friends.setText("an");
    EXPECT_EQ(friends.getIDsString(), "id-Anna,id-Anton");
    // Only Anna and Anton are shown now, so only they lose their ticks. Boris keeps his, and once
    // the search is cleared he is the only one left to invite.
    friends.setSelected(false);
    EXPECT_EQ(friends.getIDsString(), "");
    friends.setText("");
    EXPECT_EQ(friends.getIDsString(), "id-Boris");
    EXPECT_TRUE(soc->arInvitableFriendsUserInfo().at(1)->selected()) << "the connector's own record";
    friends.update();
    EXPECT_EQ(friends.getIDsString(), "id-Anna,id-Boris,id-Anton") << "each update ticks all again";
}

TEST_F(Invitations, BeforeTheNetworkStartsEveryEntryPointOffersOneLoginPrompt)
{
    // This is an optional that holds false, which differs from an empty one. The checks below
    // would fail on an empty answer.
    const std::optional<bool> offered = false;
    EXPECT_EQ(client.app().showInviteFriend("m", "t", ""), offered);
    EXPECT_EQ(static_cast<AppHost&>(client.app()).wallPost("I won"), offered);
    EXPECT_EQ(client.app().showInviteFriend("m", "t", ""), offered);
    EXPECT_EQ(prompts(), 1);
    auto* prompt = qobject_cast<GPopUpLoginToFB*>(SPopUps::getInstance().selectedItem().get());
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->title(), "Connect to Facebook");
    EXPECT_EQ(prompt->text(), "Connect to Facebook to share");
    EXPECT_TRUE(layer().empty());

    // Enter is OK: the social login starts and the prompt goes.
    prompt->key(MessageBox::enterKey);
    EXPECT_EQ(soc->state().state(), SocState::LOGGININ);
    // None is left after a single Enter, which shows that the three calls above queued one prompt
    // and not three.
    EXPECT_EQ(prompts(), 0);
    EXPECT_TRUE(GPopUpLoginToFB::pushUnlessQueued()) << "another may come later";
}

TEST_F(Invitations, ThePromptsCancelOnlyClosesIt)
{
    GPopUpLoginToFB::pushUnlessQueued();
    EXPECT_EQ(prompts(), 1);
    auto* prompt = qobject_cast<GPopUpLoginToFB*>(SPopUps::getInstance().selectedItem().get());
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text(), "Connect to Facebook to see your friends top") << "its own texts by default";
    prompt->key(MessageBox::escapeKey);
    EXPECT_EQ(prompts(), 0);
    // The state tells Cancel from OK: OK would have moved the connector on to LOGGININ.
    EXPECT_EQ(soc->state().state(), SocState::WAIT);
}

TEST_F(Invitations, TheInviteScreenOpensOnlyWithFriendsToInviteAndReplacesTheFullSizeLayer)
{
    startNetwork();
    // Something has to be in the layer first, or finding it empty afterwards would prove nothing.
    GroupMain::getInstance().showSettings();
    EXPECT_EQ(client.app().showInviteFriend("m", "t", "id-Anna"), std::optional<bool>(true));
    EXPECT_TRUE(layer().empty()) << "no friends: the layer is emptied and nothing opens";

    invitable({"Anna", "Boris"});
    // A search left over from earlier would hide Anna, so seeing both names below shows that
    // opening the screen clears it.
    SFriendsToInvite::gi().setText("bo");
    EXPECT_TRUE(static_cast<ISoc*>(soc)->showInviteFriend("m", "t", "id-Anna"))
        << "the connector hands it to the screen";
    ASSERT_TRUE(screen());
    EXPECT_EQ(layer().count(), 1);
    EXPECT_EQ(screen()->selectedId(), "id-Anna");
    EXPECT_EQ(shown(), (QStringList{"Anna", "Boris"})) << "the search starts empty";
    EXPECT_EQ(prompts(), 0);
}

TEST_F(Invitations, InvitingSendsOneRequestToTheTickedFriendsAndCloses)
{
    startNetwork();
    // Sixty friends are more than one request takes: the first 50 in list order are sent and the
    // other ten are left out.
    QStringList sixty;
    for (int i = 0; i < 60; ++i)
        sixty << QString::number(i);
    invitable(sixty);
    client.app().showInviteFriend({}, {}, {});
    ASSERT_TRUE(screen());
    screen()->tickAll(false);
    screen()->invite();
    EXPECT_TRUE(sdk->dialogs.empty()) << "nothing ticked: nothing sent";
    ASSERT_TRUE(screen()) << "and the screen stays";

    screen()->tickAll(true);
    screen()->key(MessageBox::enterKey);
    ASSERT_EQ(sdk->dialogs.size(), 1u);
    EXPECT_EQ(sdk->dialogs[0].recipients.size(), 50);
    EXPECT_EQ(sdk->dialogs[0].recipients.front(), "id-0");
    // The screen was opened without a message or a title, so its default texts are sent. They have
    // 17 and 37 characters, so the limit of 40 leaves both whole.
    EXPECT_EQ(sdk->dialogs[0].message, QString("Пригласить друзей").left(40));
    EXPECT_EQ(sdk->dialogs[0].title, QString("Приглашайте друзей и получайте бонусы").left(40));
    EXPECT_TRUE(layer().empty());
}

TEST_F(Invitations, InvitingBeforeTheNetworkStartedStartsItInsteadAndCloses)
{
    invitable({"Anna"});
    // update() ticks Anna, so the missing dialog below cannot be put down to an empty choice.
    SFriendsToInvite::gi().update();
    auto invite = std::make_shared<GInviteFriends>();
    // The screen is put up directly, because before the network starts the application's own entry
    // point would offer the login prompt instead.
    GroupMain::getInstance().showInviteFriends(invite);
    invite->invite();
    EXPECT_EQ(sdk->appId, "app-7") << "started with the bag";
    EXPECT_TRUE(sdk->dialogs.empty());
    EXPECT_TRUE(layer().empty());
}

} // namespace
