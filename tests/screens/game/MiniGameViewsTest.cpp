/*
 * Loads the mini-game part of the GroupGame view over the scripted client and checks what a player
 * would see in it. A test puts the game into the lottery or the single game, makes the view, looks
 * up items by object name and reads their visibility and texts. Taps go back through the view's
 * own buttons, and the effect is read from the messages the client recorded, from the global state
 * or from the panel itself.
 */
#include "MiniGameFixture.h"
#include "support/QmlViews.h"

namespace {

/// The panels' rows and boxes come from repeaters, whose items are children of the
/// scene but not of an object: these look through the scene.
class MiniGameViews : public ViewsOf<MiniGameTest> {
protected:
    // Walks the visual children depth first and returns the first match; root itself is not
    // tested, and null means no such name below it. An item's whole subtree is searched before its
    // next sibling, so with repeated names the outcome depends on scene order.
    static QQuickItem* find(QQuickItem* root, const char* name)
    {
        for (QQuickItem* item : root->childItems()) {
            if (item->objectName() == QLatin1String(name))
                return item;
            if (QQuickItem* below = find(item, name))
                return below;
        }
        return nullptr;
    }
    /// Every text shown under root, its drops left out.
    static QStringList texts(QQuickItem* root)
    {
        QStringList out;
        for (QQuickItem* item : root->childItems()) {
            // Skipping a hidden item skips its subtree too, so texts inside a closed box do not
            // count as shown.
            if (!item->isVisible())
                continue;
            const QString text = item->property("text").toString();
            // Items without an echo property give an invalid variant, which reads as false, so
            // plain texts pass this test.
            if (item->inherits("QQuickText") && !item->property("echo").toBool() && !text.isEmpty())
                out.push_back(text);
            out += texts(item);
        }
        return out;
    }
    // Emits the button's signal by name, with no mouse event, so neither the button's position nor
    // what covers it matters here.
    static void tap(QQuickItem* button) { QMetaObject::invokeMethod(button, "clicked"); }
};

} // namespace

TEST_F(MiniGameViews, TheLotteryPanelShowsThePriceAndPlaysWithItsButton)
{
    openLottery();
    auto view = make("GroupGame");
    ASSERT_TRUE(view);
    QQuickItem* panel = find(view.get(), "lotteryPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(find(view.get(), "singlePanel")->isVisible());
    EXPECT_FALSE(find(view.get(), "seatOpponent")->isVisible());
    EXPECT_FALSE(find(view.get(), "seatSelf")->isVisible());
    EXPECT_FALSE(find(view.get(), "groupSingleGameProgress")->isVisible());
    const QStringList shown = texts(panel);
    for (const char* text : {"Lottery", "Game price is:", "100", "7 doubles", "5000", "Play!", "Close"})
        EXPECT_TRUE(shown.contains(text)) << text << " in " << shown.join('|').toStdString();
    tap(find(panel, "buttonPlay"));
    client.advance(0ms);
    EXPECT_EQ(client.count("playLottery"), 1);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(MiniGameViews, TheSingleGameShowsItsStakesThenItsProgressThenItsResult)
{
    openSingle();
    auto view = make("GroupGame");
    ASSERT_TRUE(view);
    QQuickItem* panel = find(view.get(), "singlePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    for (const char* box : {"stakeBox1", "stakeBox2", "stakeBox3"})
        EXPECT_NE(find(panel, box), nullptr) << box;
    const QStringList stakes = texts(panel);
    for (const char* text : {"Single game", "100", "500", "1000", "10000", "Play!", "Close"})
        EXPECT_TRUE(stakes.contains(text)) << text << " in " << stakes.join('|').toStdString();
    // Closing leads back to the lobby, and the second half then starts a real game on the same
    // view; panel stays valid throughout because the view is not made again.
    tap(find(panel, "buttonClose"));
    client.advance(0ms);
    EXPECT_EQ(global().state(), SGlobal::LOBBY);

    playSingle();
    frames(3s);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(find(view.get(), "groupSingleGameProgress")->isVisible());
    EXPECT_TRUE(find(view.get(), "seatSelf")->isVisible());
    EXPECT_FALSE(find(view.get(), "seatOpponent")->isVisible());
    EXPECT_FALSE(find(view.get(), "groupStake")->isVisible());
    // The fourth value, 0, makes this a loss, and the fifth, 20, is shown as 120: the panel adds
    // 100, as much as the stake that was charged.
    client.message("singleGameResult", {43, 0, 0, 0, 20});
    // The panel returns with a delay, so two seconds have to pass before it can be looked at.
    frames(2s);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(find(panel, "loseBox")->isVisible());
    EXPECT_TRUE(texts(panel).contains("120"));
}
