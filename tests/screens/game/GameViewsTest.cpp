/*
 * Loads the game's QML views on top of the game fixture and checks what a player would see: which
 * items exist, which are visible and where they lie. Each test first brings the client into a
 * state through server messages, then makes the view and looks its items up by object name.
 */
#include "GameFixture.h"
#include "support/QmlViews.h"

namespace {

class GameViews : public ViewsOf<GameTest> { };

} // namespace

TEST_F(GameViews, TheScreenShowsTheSeatsTheStakeAndTheTurnOfTheSideToMove)
{
    startMatch("WAIT");
    auto view = make("GroupGame");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->objectName(), "GroupGame");
    for (const char* name :
        {"dominoEngine", "seatOpponent", "seatSelf", "labelBet", "labelShop", "labelVIP", "labelChipsNumber"})
        EXPECT_NE(child(view.get(), name), nullptr) << name;
    // WAIT gives the turn to the opponent, whose bar is groupTimer1.
    EXPECT_FALSE(child(view.get(), "groupTimer0")->isVisible());
    EXPECT_TRUE(child(view.get(), "groupTimer1")->isVisible());
    // The move carries PUT, the state that follows it. It arrives during the opening, so the bars
    // swap only once untilPlaying has let the board play it.
    client.message("opponentPut", {opponentPut(QJsonArray{6, 6}, false, "PUT")});
    untilPlaying();
    EXPECT_TRUE(child(view.get(), "groupTimer0")->isVisible());
    EXPECT_FALSE(child(view.get(), "groupTimer1")->isVisible());
}

// The camera may fit the chain anywhere on the felt, so a turn bar over the board hides
// tiles; nor may it run into the top bar's buttons or off the screen.
TEST_F(GameViews, TheTurnBarsCoverNeitherTheBoardNorTheButtons)
{
    startMatch("WAIT");
    // The same height at 16:9 and at 4:3; the narrower screen leaves the bars less room beside the
    // board.
    for (const QSizeF screenSize : {QSizeF(1280, 720), QSizeF(960, 720)}) {
        auto view = make("GroupGame", {{"width", screenSize.width()}, {"height", screenSize.height()}});
        ASSERT_TRUE(view);
        const auto rect = [&](const char* name) {
            QQuickItem* item = child(view.get(), name);
            // Maps the item's own rectangle into the root view's coordinates, so items with
            // different parents can be compared.
            return item->mapRectToItem(view.get(), QRectF(0, 0, item->width(), item->height()));
        };
        for (const char* bar : {"groupTimer0", "groupTimer1"}) {
            SCOPED_TRACE(testing::Message() << bar << " at " << screenSize.width());
            EXPECT_GE(rect(bar).width(), 300);
            EXPECT_TRUE(QRectF(QPointF(), screenSize).contains(rect(bar)));
            for (const char* other : {"dominoEngine", "labelVIP", "labelShop", "labelChipsNumber"})
                EXPECT_FALSE(rect(bar).intersects(rect(other))) << other;
        }
    }
}

TEST_F(GameViews, TheResultShowsBothSidesAndOffersTheShareOnlyForAPaidWin)
{
    for (double money : {150.0, 0.0}) {
        SPopUps::getInstance().removeAll();
        client.advance(1s);
        // The amount also makes the notice number, 151 and then 1, so the two results differ.
        gameResult(int(money) + 1, 31, row(rival, 0, -money), row(self, 1, money));
        auto* popUp = dynamic_cast<GroupGameResult*>(SPopUps::getInstance().selectedItemObject());
        ASSERT_NE(popUp, nullptr);
        // The pop-up stays hidden for this delay after it opens, and the view would be checked too
        // early without it.
        client.advance(GroupGameResult::visibleAfter);
        auto view = make("GroupGameResult", {{"popUp", QVariant::fromValue<QObject*>(popUp)}});
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(child(view.get(), "labelTitle")->property("text").toString(), popUp->labelTitle());
        // Both rounds are wins by status; only the one that pays 150 shows the share button.
        EXPECT_EQ(child(view.get(), "buttonPost")->isVisible(), money > 0);
        EXPECT_NE(child(view.get(), "groupOpponent"), nullptr);
        EXPECT_NE(child(view.get(), "groupSelf"), nullptr);
    }
}
