/*
 * Checks how the root screen stacks and clears its layers. Full-size screens pile up in the list
 * behind gPopUps, while each of the two toast layers has a single slot. The tests start a whole
 * client through the fixture, call the root's show and hide methods, or the singletons behind
 * them, and read the layers back. A hidden screen leaves its list at once but is released only
 * when the client next turns its loop, so several tests end with a zero-length advance.
 */
#include "screens/shell/ShellFixture.h"

#include "core/layout/SLobbyM.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/records/UserInfoKobb.h"
#include "screens/quests/GQuests.h"
#include "screens/settings/GLanguages.h"
#include "screens/settings/GSettings.h"
#include "screens/shell/FullSizeScreen.h"
#include "services/economy/Quest.h"

namespace {

TEST_F(RootShell, EveryShowStacksAScreenAndEveryHideEmptiesTheLayer)
{
    start();
    ObservableList<PopUp>& layer = root->gPopUps();
    root->showSettings();
    // The settings panel closes itself before it opens the languages.
    auto* settings = qobject_cast<GSettings*>(layer.at(0).get());
    ASSERT_NE(settings, nullptr);
    settings->onClickLanguages();
    // One screen, not two: the settings left the list before the languages entered it.
    ASSERT_EQ(layer.count(), 1);
    EXPECT_NE(qobject_cast<GLanguages*>(layer.at(0).get()), nullptr);

    root->showTops();
    const auto profile = root->showUserInfo(std::make_shared<UserInfoKobb>(5, "Nana Rosa"));
    // The languages, the tops and the profile, in the order they were shown, so the profile is at
    // index 2.
    ASSERT_EQ(layer.count(), 3);
    EXPECT_EQ(layer.at(2), profile);
    EXPECT_EQ(profile->width(), 1280);
    EXPECT_EQ(profile->height(), 720);

    // Closing the top one closes what lies under it too.
    root->hideUserInfo();
    EXPECT_EQ(layer.count(), 0);
    client.advance(0ms);
}

TEST_F(RootShell, AScreenThatHidesTheLayerFromItsOwnCloseOutlivesIt)
{
    start();
    root->showSettings();
    // Held weakly, since a shared pointer here would keep the panel alive and hide when the layer
    // lets go of it. The pointer locked on the next line lasts only for that one statement.
    std::weak_ptr<PopUp> settings = root->gPopUps().at(0);
    qobject_cast<GSettings*>(settings.lock().get())->onClickClose();
    EXPECT_EQ(root->gPopUps().count(), 0);
    EXPECT_FALSE(settings.expired()) << "still running its close";
    client.advance(0ms);
    EXPECT_TRUE(settings.expired());
}

TEST_F(RootShell, QuestListIsOrderedByInfoThenByTheLargerPrize)
{
    start();
    QuestList quests;
    root->showQuests("set", &quests);
    EXPECT_EQ(root->gPopUps().count(), 0) << "no quests, no list";
    root->showQuests("set", nullptr);
    EXPECT_EQ(root->gPopUps().count(), 0);

    // The first element spells out its pair type so that the others can be bare braces. The two
    // "a" entries differ only in their prize, which tests the tie: 50 must come before 20.
    for (const auto& [info, prize] : {std::pair{"b", 10}, {"a", 20}, {"B", 1}, {"a", 50}, {"", 2}})
        quests.append(std::make_shared<Quest>(QJsonObject{{"info", info}, {"moneyPrize", prize}}));
    root->showQuests("set", &quests);
    QStringList order;
    for (const auto& q : quests)
        order << q->info() + QString::number(q->moneyPrize());
    // Read from the caller's own list, because showing the quests sorts that list in place and the
    // screen then points at it.
    EXPECT_EQ(order, (QStringList{"2", "B1", "a50", "a20", "b10"})) << "no page, then upper case first";
    ASSERT_EQ(root->gPopUps().count(), 1);
    auto* screen = qobject_cast<GQuests*>(root->gPopUps().at(0).get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), "Quests");
    EXPECT_EQ(screen->dataProvider(), &quests);
    // The screen refers to the local list, so it is hidden and released before that list goes out
    // of scope.
    root->hideQuests();
    client.advance(0ms);
}

TEST_F(RootShell, ToastsSitAtTheFootInTheLobbyAndTopRightInAMatch)
{
    start();
    SGlobal& global = SGlobal::getInstance();
    global.setState(SGlobal::LOBBY);
    const double s = SLobbyM::getInstance().s();
    auto first = SPopUpsSmall::getInstance().small("http://pictures/a.png", "3");
    auto second = SPopUpsSmall2::getInstance().small("http://pictures/b.png", "1K", {}, {}, 0);
    client.advance(SPopUpsSmall::nextToast);
    ASSERT_EQ(root->gPopUpsSmall(), first.get());
    ASSERT_EQ(root->gPopUpsSmall2(), second.get());
    EXPECT_DOUBLE_EQ(first->scale(), s);
    // The distance to the bottom grows with the scale s, but the shift of -900 from the centre
    // does not.
    const QVariantMap lobby{{"bottom", 9 * s}, {"horizontalCenter", -900.0}};
    EXPECT_EQ(root->placeSmall(), lobby);
    EXPECT_EQ(root->placeSmall2(), lobby);

    // Layer 1 follows the state; layer 2 keeps the place it got.
    global.setState(SGlobal::GAME);
    EXPECT_EQ(root->placeSmall(), (QVariantMap{{"top", 30 * s}, {"right", 9 * s}}));
    EXPECT_EQ(root->placeSmall2(), lobby);
    // The second layer moves only when asked to. In a match its top is 90 * s against the first
    // layer's 30 * s, so it sits 60 * s lower.
    root->updatePopUpSmallPosition2(second);
    EXPECT_EQ(root->placeSmall2(), (QVariantMap{{"top", 90 * s}, {"right", 9 * s}}));
}

TEST_F(RootShell, AToastLayerHoldsOneToastAndIgnoresOthersRemovals)
{
    start();
    auto a = std::make_shared<GroupPopUpSmall>();
    auto b = std::make_shared<GroupPopUpSmall>();
    root->showPopUpSmall(a);
    root->showPopUpSmall(b);
    EXPECT_EQ(root->gPopUpsSmall(), b.get());
    // A removal names its toast. The late one for a, which b has already replaced, must not take b
    // away.
    root->removePopUpSmall(a);
    EXPECT_EQ(root->gPopUpsSmall(), b.get());
    root->removePopUpSmall2(b);
    EXPECT_EQ(root->gPopUpsSmall(), b.get()) << "the other layer's removal";
    root->removePopUpSmall(b);
    EXPECT_EQ(root->gPopUpsSmall(), nullptr);
}

TEST_F(RootShell, TapOnTheVersionLabelCopiesExactlyItsText)
{
    start();
    root->copyClientVersion();
    EXPECT_EQ(client.platform().device_.clipboard, root->labelClientVersion());
    EXPECT_EQ(root->labelClientVersion(), "0.0.71");
}

} // namespace
