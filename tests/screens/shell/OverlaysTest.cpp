/*
 * Drives the parts that lie over the root screen: the connection overlay, the cross promotion, the
 * rewards and the start-up progress display. The tests script the socket, the server's replies and
 * the passing of time, then read the state of each part. Several of them check a timer from both
 * sides, one millisecond before it is due and at the moment itself, or check that a timer left
 * from an earlier tap or showing does not cut a later one short.
 */
#include "screens/shell/ShellFixture.h"

#include "platform/sdk/DesktopRewardsSdk.h"
#include "screens/shell/SRewards.h"

#include <QSignalSpy>

namespace {

class Overlay : public RootShell {
protected:
    /// Logged in, then the server closed the link.
    void loseTheLink()
    {
        startAsGuest();
        client.acceptLogin(7);
        client.socket().hangUp();
        ASSERT_FALSE(link().connectedAndAuth());
        // Cleared so that the tests count only the connections their own taps start, not the one
        // made for the login.
        client.socket().connects = 0;
    }
    GroupConnection& overlay() { return *root->groupConnection(); }
};

TEST_F(Overlay, WaitsThroughTheStartUpThenSaysTheLinkIsLost)
{
    start();
    EXPECT_TRUE(overlay().waiting()) << "starting is connecting";
    // A tap while the languages are still to come fails, and the start-up still waits.
    client.socket().autoAccept = false;
    // With autoAccept off the attempt stays open until the test refuses it, so the outcome comes
    // exactly when the test wants it.
    overlay().tap();
    client.socket().refuse();
    EXPECT_TRUE(overlay().enabled());
    EXPECT_TRUE(overlay().waiting());

    client.socket().autoAccept = true;
    client.platform().push_.sendToken("device-42");
    client.advance(0ms);
    serveLanguages();
    EXPECT_TRUE(overlay().waiting());
    client.acceptLogin(7);
    EXPECT_FALSE(overlay().waiting());
    client.socket().hangUp();
    EXPECT_FALSE(overlay().waiting()) << "lost";
    // After a loss the overlay stops waiting and starts again only with a tap; it does not go back
    // to waiting by itself when the link drops.
    overlay().tap();
    EXPECT_TRUE(overlay().waiting());
}

TEST_F(Overlay, ATapIsTakenOnceUntilTheAttemptEnds)
{
    loseTheLink();
    // The socket accepts here, so the attempt gets as far as an "auth" call that nobody has
    // answered. That keeps it open while the second tap is tried.
    overlay().tap();
    EXPECT_EQ(client.socket().connects, 1);
    EXPECT_FALSE(overlay().enabled());
    client.advance(1s);
    overlay().tap();
    EXPECT_EQ(client.socket().connects, 1) << "the second tap is not taken";

    // Refused after 2 s: taps are taken again at once, and the tap's own wait is over.
    client.advance(1s);
    client.refuse(client.last("auth"), 302);
    EXPECT_TRUE(overlay().enabled());
    overlay().tap();
    // Taking enableAfterTap as 10 s: the first tap was at 0 s and this one at 2 s, so the clock
    // now reads 11 s. The first tap's wait would have run out at 10 s, while this one's lasts
    // until 12 s.
    client.advance(GroupConnection::enableAfterTap - 1s);
    EXPECT_FALSE(overlay().enabled()) << "the first tap's wait must not end this one's";
    client.advance(1s);
    EXPECT_TRUE(overlay().enabled());
}

TEST_F(Overlay, AnAttemptWithoutAnOutcomeTakesTapsAgainAfterTenSeconds)
{
    loseTheLink();
    // Neither accepted nor refused, the attempt never ends, which leaves the timer as the only
    // thing that can enable taps again.
    client.socket().autoAccept = false;
    overlay().tap();
    client.advance(GroupConnection::enableAfterTap - 1ms);
    EXPECT_FALSE(overlay().enabled());
    client.advance(1ms);
    EXPECT_TRUE(overlay().enabled());
}

TEST_F(Overlay, TheThirdFailedAttemptInARowGoesOverPolling)
{
    loseTheLink();
    client.socket().autoAccept = false;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        overlay().tap();
        // Read after the tap and before the refusal, so it tells which transport this very attempt
        // uses. Attempts one and two use the socket, and the third, after two refusals, uses HTTP.
        EXPECT_FALSE(link().isHTTP()) << attempt;
        client.socket().refuse();
        EXPECT_TRUE(overlay().enabled()) << "a failed attempt ends the wait";
    }
    overlay().tap();
    EXPECT_TRUE(link().isHTTP());
}

TEST_F(RootShell, PromotionHidesTenSecondsAfterEachShowing)
{
    start();
    GroupCrossPromo& promo = *root->groupCrossPromo();
    EXPECT_FALSE(promo.visible());
    EXPECT_EQ(promo.selectedIndex(), 1);
    promo.show();
    client.advance(3s);
    promo.cancel();
    EXPECT_FALSE(promo.visible());
    promo.show();
    // The second showing began 3 s after the first, so this moment is 3 s, less a millisecond,
    // past the end of the first showing's time. A timer that survived cancel would have hidden the
    // promotion by now.
    client.advance(GroupCrossPromo::hideAfter - 1ms);
    EXPECT_TRUE(promo.visible()) << "the first showing's time is over, not this one's";
    client.advance(1ms);
    EXPECT_FALSE(promo.visible());
    EXPECT_TRUE(client.app().showGroupCrossPromo()) << "the application shows it through the root screen";
    EXPECT_TRUE(promo.visible());
}

TEST_F(RootShell, PromotionOpensTheStorePageAndStays)
{
    start();
    GroupCrossPromo& promo = *root->groupCrossPromo();
    promo.show();
    promo.ok();
    ASSERT_EQ(client.platform().device_.opened.size(), 1u);
    EXPECT_EQ(client.platform().device_.opened[0].toString(), GroupCrossPromo::storePage);
    EXPECT_TRUE(promo.visible());

    // The promotion opens none of these addresses: the list of opened pages stays at the one entry
    // that the store page left above.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "qrc:/art/MCLogo.svg"}) {
        GroupCrossPromo other(client.app().hub(), address);
        other.ok();
        EXPECT_EQ(client.platform().device_.opened.size(), 1u) << address;
    }
}

TEST_F(RootShell, RewardsKeepTheButtonsStatusAndCountEachFirstGame)
{
    SRewards& rewards = SRewards::gi();
    // A cast to a reference throws if the kit is of another type, so the test cannot go on with
    // the wrong one.
    auto& sdk = dynamic_cast<DesktopRewardsSdk&>(rewards.sdk());
    EXPECT_EQ(rewards.status(), DesktopRewardsSdk::readyStatus);
    EXPECT_EQ(&rewards.sdk(), &sdk) << "made once";
    startAsGuest();
    client.acceptLogin(7);
    client.message("firstGamePlayed");
    // Neither message carries a notice id, so the second is not taken for a repeat and both are
    // counted.
    client.message("firstGamePlayed");
    EXPECT_EQ(sdk.missions(), 2);

    client.app().deactivate();
    EXPECT_FALSE(sdk.active());
    client.app().activate();
    EXPECT_TRUE(sdk.active());
}

TEST_F(RootShell, ProgressDisplayFollowsTheStepsAndIsDoneWithoutItsBar)
{
    // Only this first step of the start-up is run, because the fixture's build would already have
    // completed the progress display.
    client.app().preinitialize();
    CustomPreloader& preloader = *GroupMain::getInstance().preloader();
    EXPECT_FALSE(preloader.showing());
    preloader.initProgress(3, 6);
    EXPECT_TRUE(preloader.showing());
    EXPECT_DOUBLE_EQ(preloader.scale(), 1);
    EXPECT_EQ(preloader.text(), "0%");
    client.advance(CustomPreloader::barTime);
    EXPECT_EQ(preloader.text(), "50%");
    // Step 7 of 6 lies beyond the end. Halfway through the move the bar has left 0.5 but must
    // still be below 1.
    preloader.initProgress(7, 6);
    client.advance(Clock::Ms(CustomPreloader::barTime) / 2);
    EXPECT_GT(preloader.progress(), 0.5);
    EXPECT_LT(preloader.progress(), 1);

    // A spy counts only what is emitted after it is made, so it has to exist before initComplete.
    QSignalSpy completed(&preloader, &CustomPreloader::completed);
    // Completion is reported at once, with no time passing, while the bar needs another barTime to
    // reach 100%. Whoever waits for the start-up does not wait for the drawing.
    preloader.initComplete();
    EXPECT_EQ(completed.count(), 1);
    EXPECT_TRUE(client.app().parameters().value("preloaderDone").toBool());
    client.advance(CustomPreloader::barTime);
    EXPECT_EQ(preloader.text(), "100%");
}

} // namespace
