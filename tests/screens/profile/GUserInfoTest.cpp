#include "screens/profile/ProfileFixture.h"

#include "core/texts/SLocals.h"
#include "screens/duels/GroupDuelInvite.h"
#include "screens/social/GPopUpLoginToFB.h"
#include "services/economy/Achievement.h"
#include "services/economy/Gift.h"
#include "services/economy/SProducts.h"

namespace {

TEST_F(ProfileTest, TheReplyFillsTheRecordTheStatisticsAndTheLabels)
{
    const auto player = other();
    GUserInfo* screen = open(player);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->visible()) << "hidden until the server answers";
    ASSERT_EQ(askedFor(otherUid).params, QJsonArray({otherUid}));

    answer(otherUid, reply(otherUid));
    EXPECT_TRUE(screen->visible());
    EXPECT_EQ(clips().count("popUp"), 1);
    EXPECT_EQ(player->name(), "Desmond Okafor") << "the caller's record is written";
    // The reply carries 123456.7 chips and a rating of 1432.9. The chips keep their fraction and
    // only their text drops it, while the rating itself is cut to 1432, not rounded to 1433.
    EXPECT_EQ(screen->chips(), 123456.7);
    EXPECT_EQ(screen->chipsText(), "123,456");
    EXPECT_EQ(screen->ELO(), 1432);
    EXPECT_TRUE(screen->vip());
    EXPECT_FALSE(screen->own());
    EXPECT_EQ(screen->labelWon(), "Games won total : 5");
    EXPECT_EQ(screen->labelWins(), "Win percentage : 50 %");
    EXPECT_EQ(screen->labelWinsInRow(), "Win streak : 2");
    EXPECT_EQ(screen->labelRegisteredSince(), "Registered since : 2015/03/01 10:00:00");
    EXPECT_EQ(screen->labelLastPlayTime(), "Last play time : 2016/02/15 21:30:00");
    EXPECT_EQ(screen->labelAchievements(), "Achievements(0)");
    EXPECT_EQ(screen->labelGifts(), "Gifts(0)");
}

TEST_F(ProfileTest, WinPercentageIsWholeAndZeroWithoutGames)
{
    struct Case {
        QJsonValue wins, games;
        int percent;
    };
    // The percentage is rounded to the nearest whole: 2 of 3 is 66.67 and gives 67. Zero games and
    // a null count both give 0 instead of dividing by zero.
    for (const Case& c :
        {Case{5, 10, 50}, Case{2, 3, 67}, Case{0, 0, 0}, Case{3, QJsonValue(), 0}, Case{7, 7, 100}}) {
        QJsonObject result = reply(otherUid);
        result["wins"] = c.wins;
        result["games"] = c.games;
        GUserInfo* screen = show(other(), result);
        EXPECT_EQ(screen->winPercentage(), c.percent) << c.wins.toInt() << " of " << c.games.toInt();
        // Takes the profile off the layer so that the next case starts with a fresh one.
        root->hideUserInfo();
    }
}

TEST_F(ProfileTest, LabelsKeepTheirTokensInTheLanguageFilesForm)
{
    // A language file may name the values "_num" and "_date"; a name holding a token
    // is shown as it is.
    SLocals::getInstance().setSelectedId("ru_RU");
    ASSERT_EQ(client.http().serve(files,
                  "<locals.SLocals><popUpUserInfoLabelWon>Won _num</popUpUserInfoLabelWon>"
                  "<popUpUserInfoLabelRegisteredSince>Since _date</popUpUserInfoLabelRegisteredSince>"
                  "</locals.SLocals>"),
        1);
    QJsonObject result = reply(otherUid);
    // The date itself is the text of the other token. "Since _date" becomes "Since _num", and a
    // further pass over the result would wrongly turn it into "Since 5".
    result["registrationTime"] = "_num";
    GUserInfo* screen = show(other(), result);
    EXPECT_EQ(screen->labelWon(), "Won 5");
    EXPECT_EQ(screen->labelRegisteredSince(), "Since _num");
}

TEST_F(ProfileTest, StripsArePaddedToThirtyWithAMakeGiftCellAtBothEndsOfAFullOne)
{
    struct Case {
        int achievements;
        int gifts;
        QString achievementRuns;
        QString giftRuns;
    };
    // Short strips are filled to 30 cells, so 12 gifts leave 18 empty ones. From 30 gifts on there
    // is nothing to fill, and one empty cell is put at each end instead: 45 gifts make 47 cells.
    // Achievements never get those end cells, so 31 stay 31.
    for (const Case& c :
        {Case{0, 0, "-30", "-30"}, Case{31, 12, "A31", "G12 -18"}, Case{3, 29, "A3 -27", "G29 -1"},
            Case{30, 30, "A30", "-1 G30 -1"}, Case{1, 45, "A1 -29", "-1 G45 -1"}}) {
        GUserInfo* screen
            = show(other(), reply(otherUid, many(achievement(4), c.achievements), many(gift(20), c.gifts)));
        EXPECT_EQ(runs(screen->acAchievements()), c.achievementRuns) << c.achievements;
        EXPECT_EQ(runs(screen->acGifts()), c.giftRuns) << c.gifts;
        EXPECT_EQ(screen->achievements(), c.achievements);
        EXPECT_EQ(screen->gifts(), c.gifts);
        root->hideUserInfo();
    }
    // A reply without the two lists counts as one with empty lists.
    QJsonObject bare = reply(otherUid);
    bare.remove("achievements");
    bare.remove("gifts");
    GUserInfo* screen = show(other(), bare);
    EXPECT_EQ(runs(screen->acAchievements()), "-30");
    EXPECT_EQ(runs(screen->acGifts()), "-30");
    EXPECT_EQ(screen->labelGifts(), "Gifts(0)");
}

TEST_F(ProfileTest, OnlyTheReplyForTheShownPlayerIsTaken)
{
    GUserInfo* screen = open(other());
    // The own record's reload, asked meanwhile, is someone else's.
    link().call("getUserInfo", {ownUid});
    // This reply is for uid 7 while the screen waits for uid 12, so it must neither fill nor show
    // it.
    answer(ownUid, reply(ownUid));
    EXPECT_FALSE(screen->visible());
    answer(otherUid, reply(otherUid));
    EXPECT_TRUE(screen->visible());
    // The subscription ended with the first own reply.
    QJsonObject again = reply(otherUid);
    // A changed rating makes a second acceptance visible: the screen would read 1 instead of 1432.
    again["elo"] = 1;
    answer(otherUid, again);
    EXPECT_EQ(screen->ELO(), 1432);
}

TEST_F(ProfileTest, AnErrorReplyClosesTheWholeLayerWithoutAWord)
{
    // Settings lie beneath the profile, so the count falling from 2 to 0 shows that the error
    // clears the layer and not just the profile.
    root->showSettings();
    GUserInfo* screen = open(other());
    ASSERT_EQ(layer().count(), 2);
    client.refuse(askedFor(otherUid), 404);
    EXPECT_EQ(layer().count(), 0);
    // The pointer can still be read because a screen that left the layer is destroyed a turn
    // later.
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(popUps().length(), 0);
    client.advance(1s);
}

TEST_F(ProfileTest, ANullGiftLeavesTheScreenHidden)
{
    QJsonArray gifts = many(gift(20), 2);
    // Two good gifts come before the null one, so a single bad entry is enough to keep the profile
    // hidden, though it stays on the layer.
    gifts.append(QJsonValue::Null);
    GUserInfo* screen = show(other(), reply(otherUid, {}, gifts));
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(layer().count(), 1);
}

TEST_F(ProfileTest, TheOwnProfileHasNoDuelAndFollowsTheReply)
{
    GUserInfo* screen = show(own(), reply(ownUid));
    EXPECT_TRUE(screen->own());
    EXPECT_EQ(SLobby::getInstance().userInfo().name(), "Desmond Okafor") << "the lobby's record follows";
}

TEST_F(ProfileTest, ThePictureOpensThePlayersPageOnlyWithASocialId)
{
    GUserInfo* guest = show(other(), reply(otherUid));
    guest->onClickAvatar();
    EXPECT_TRUE(soc->opened.isEmpty());
    EXPECT_EQ(clips().count("click"), 0);
    root->hideUserInfo();

    // The "FB" prefix is removed before the network is asked for the page, which leaves 4711 in
    // the address.
    GUserInfo* member = show(other("FB4711"), reply(otherUid));
    member->onClickAvatar();
    EXPECT_EQ(soc->opened, QStringList({"https://127.0.0.1/people/4711"}));
    EXPECT_EQ(clips().count("click"), 1);
    EXPECT_EQ(layer().count(), 1) << "the profile stays";
}

TEST_F(ProfileTest, AnAchievementIsPostedOnceToTheViewersWall)
{
    social->state().setState(SocState::LOGGED);
    GUserInfo* screen = show(other(), reply(otherUid, many(achievement(4), 2)));
    // Two achievements fill cells 0 and 1, so cell 5 is padding.
    screen->selectAchievement(5);
    EXPECT_TRUE(soc->posts.isEmpty()) << "an empty cell posts nothing";
    screen->selectAchievement(1);
    screen->selectAchievement(1);
    ASSERT_EQ(soc->posts.size(), 1);
    EXPECT_EQ(soc->posts[0],
        QStringList({"I won in Tesselo!", "http://127.0.0.1:8180/ach/1-post.png", "Share it",
            client.app().appURL(), "Tesselo", "Play Tesselo and get the best score!"}));
    EXPECT_EQ(layer().count(), 1) << "the profile stays";
}

TEST_F(ProfileTest, AnAchievementBeforeTheNetworkStartedOnlyOffersTheLogin)
{
    social->state().setState(SocState::WAIT);
    GUserInfo* screen = show(other(), reply(otherUid, many(achievement(4), 2)));
    screen->selectAchievement(0);
    screen->selectAchievement(1);
    client.advance(1s);
    // Two different achievements were chosen, yet only one login offer is queued.
    EXPECT_EQ(popUps().length(), 1);
    EXPECT_NE(shown<GPopUpLoginToFB>(), nullptr);
    EXPECT_TRUE(soc->posts.isEmpty()) << "the network is not asked to post";
    EXPECT_EQ(layer().count(), 1) << "the profile stays";
}

TEST_F(ProfileTest, AGiftOnTheOwnProfileShowsItAgainWithoutANotice)
{
    GUserInfo* screen = show(own(), reply(ownUid, {}, many(gift(20), 3)));
    screen->selectGift(1);
    // The profile leaves the layer at once, but the pop-up appears only after the queue's delay.
    EXPECT_EQ(layer().count(), 0);
    client.advance(SPopUps::nextAfterRemoval);
    auto* received = shown<GiftReceivedStandIn>();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->notificationId, -1);
    EXPECT_EQ(received->productDescription, "Rose");
    EXPECT_EQ(received->iconURI, "http://127.0.0.1:8180/gifts/rose.png");
    ASSERT_NE(received->giver, nullptr);
    EXPECT_EQ(received->giver->uid(), 20);
    EXPECT_EQ(received->giver->name(), "Nana Rosa");
}

TEST_F(ProfileTest, AGiftOnAnotherProfileOpensTheGiversProfile)
{
    GUserInfo* screen = show(other(), reply(otherUid, {}, many(gift(20), 3)));
    // Three gifts do not fill the strip, so there is no leading empty cell and index 0 is a gift.
    screen->selectGift(0);
    ASSERT_EQ(layer().count(), 1);
    auto* giver = qobject_cast<GUserInfo*>(layer().at(0).get());
    ASSERT_NE(giver, nullptr);
    EXPECT_EQ(giver->userInfo()->uid(), 20);
    // The new profile starts from the giver's uid alone; the name "Nana Rosa" in the gift is not
    // carried over.
    EXPECT_EQ(giver->userInfo()->name(), UserInfoKobb::getGuestNameFromId(20)) << "until its reply";
    EXPECT_EQ(askedFor(20).params, QJsonArray({20}));
}

TEST_F(ProfileTest, AMakeGiftCellOrAGiftWithoutGiverOpensTheGiftsTab)
{
    // A sender uid of 0 stands for no giver, so there is no profile to open.
    GUserInfo* screen = show(other(), reply(otherUid, {}, QJsonArray{gift(0)}));
    screen->selectGift(0);
    ASSERT_EQ(layer().count(), 1);
    EXPECT_NE(qobject_cast<ShopStandIn*>(layer().at(0).get()), nullptr);
    EXPECT_EQ(SProducts::getInstance().selectedIndexTab(), SProducts::giftsTab);
    root->hideShop();

    screen = show(own(), reply(ownUid));
    // The strip has no gifts here, so cell 7 is padding; it leads to the shop from the own profile
    // too.
    screen->selectGift(7);
    ASSERT_EQ(layer().count(), 1);
    EXPECT_NE(qobject_cast<ShopStandIn*>(layer().at(0).get()), nullptr);
}

TEST_F(ProfileTest, InvitingFriendsBeforeTheNetworkStartedOffersTheLoginAndStartsNothing)
{
    social->state().setState(SocState::WAIT);
    // Startup may already have counted some starts, so the test compares with this number and not
    // with zero.
    const int inits = social->inits;
    GUserInfo* screen = show(other(), reply(otherUid));
    screen->onClickInviteFriends();
    EXPECT_EQ(layer().count(), 0);
    EXPECT_EQ(clips().count("click"), 1);
    EXPECT_TRUE(popUps().hasClass(PopUpClass::of<GPopUpLoginToFB>()));
    EXPECT_EQ(social->inits, inits) << "the login waits for the player's answer";
}

TEST_F(ProfileTest, ADuelFromTheOwnTableOpensTheChallengeAtOnceAndLeavesNothing)
{
    SLobby::getInstance().userInfo().setTableId(3);
    const auto player = other();
    GUserInfo* screen = show(player, reply(otherUid));
    screen->onClickDuel();
    EXPECT_EQ(layer().count(), 0);
    EXPECT_EQ(clips().count("click"), 1);
    // The challenge is queued, and it needs a turn of the event loop before it is the pop-up on
    // screen.
    client.advance(0ms);
    auto* invite = shown<GroupDuelInvite>();
    ASSERT_NE(invite, nullptr);
    // The same record is handed on, not a copy of it.
    EXPECT_EQ(invite->userInfo(), player);
    EXPECT_EQ(client.count("leaveTable"), 0);
}

TEST_F(ProfileTest, ClosingTwiceEmptiesTheLayerOnce)
{
    GUserInfo* screen = show(other(), reply(otherUid));
    screen->onClickClose();
    // Puts another screen on the layer between the two closes. A second close that still acted
    // would remove it, and the count would be 0.
    root->showSettings();
    screen->onClickClose();
    EXPECT_EQ(layer().count(), 1) << "a closed profile closes nothing more";
    client.advance(0ms);
}

} // namespace
