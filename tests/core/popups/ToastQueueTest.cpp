/*
 * Checks the two layers of toasts, small pop-ups that queue apart from the modal ones. small()
 * queues a toast; 200 ms after the last push or removal the first one goes on screen, and once its
 * picture is in, has failed or is not needed, it counts down and closes itself. With a root screen
 * set, the layers pass their toasts to its methods, which RootStandIn records; without one, a
 * queue shows its toast itself. The tests step the client's clock to each moment and report the
 * pictures by hand.
 */
#include "core/RootScreen.h"
#include "core/global/SGlobal.h"
#include "core/popups/PopUpsFixture.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/sounds/SSounds.h"

#include <QSignalSpy>

namespace {

/// The root screen's toast layers, as calls.
class RootStandIn : public RootScreen {
public:
    void showPopUpSmall(const std::shared_ptr<PopUp>& t) override { calls << "show1", toasts << t.get(); }
    void removePopUpSmall(const std::shared_ptr<PopUp>& t) override { calls << "remove1", toasts << t.get(); }
    void updatePopUpSmallPosition(const std::shared_ptr<PopUp>& t) override
    {
        calls << "place1", toasts << t.get();
    }
    void showPopUpSmall2(const std::shared_ptr<PopUp>& t) override { calls << "show2", toasts << t.get(); }
    void removePopUpSmall2(const std::shared_ptr<PopUp>& t) override
    {
        calls << "remove2", toasts << t.get();
    }
    void updatePopUpSmallPosition2(const std::shared_ptr<PopUp>& t) override
    {
        calls << "place2", toasts << t.get();
    }
    void showShop(const std::shared_ptr<PopUp>&) override { calls << "shop"; }

    // The toast methods fill both lists in step, so equal indexes belong together. showShop() adds
    // only to calls, and a test that clears calls leaves toasts as it was.
    QStringList calls;
    QList<PopUp*> toasts;
};

class Toasts : public PopUpsTest {
protected:
    // root is destroyed before the base class's client, so the application has to let go of it
    // here or it would be left with a dangling pointer while it shuts down.
    ~Toasts() override { client.app().setRootScreen(nullptr); }

    SPopUpsSmall& layer1() { return SPopUpsSmall::getInstance(); }
    SPopUpsSmall2& layer2() { return SPopUpsSmall2::getInstance(); }
    /// A toast of layer 1 on screen with its picture loaded.
    std::shared_ptr<GroupPopUpSmall> showOnLayer1(GroupPopUpSmall::Callback onClick = {})
    {
        // The layer must be empty: behind another toast this one would still be waiting when
        // pictureLoaded() is called.
        auto toast = layer1().small(QStringLiteral("https://files.example/a.png"), {}, std::move(onClick));
        client.advance(200ms);
        toast->pictureLoaded();
        return toast;
    }

    RootStandIn root;
};

TEST_F(Toasts, ShowOneAtATimeFifthOfASecondAfterThePushOrTheRemoval)
{
    auto first = layer1().small(QStringLiteral("https://files.example/1.png"));
    client.advance(150ms);
    // Restarts the wait at 150 ms. At 150 + 199 = 349 ms nothing shows yet; at 350 ms the first
    // toast does.
    auto second = layer1().small(QStringLiteral("https://files.example/2.png"));
    client.advance(199ms);
    EXPECT_EQ(layer1().selectedItem(), nullptr) << "a burst shows its first toast after the last push";
    client.advance(1ms);
    EXPECT_EQ(layer1().selectedItem(), first);
    EXPECT_EQ(layer1().length(), 2);

    first->close();
    EXPECT_EQ(layer1().length(), 1);
    client.advance(199ms);
    EXPECT_EQ(layer1().selectedItem(), nullptr);
    client.advance(1ms);
    EXPECT_EQ(layer1().selectedItem(), second);
    EXPECT_FALSE(layer1().hasClass(PopUpClass::of<StandIn>()));
    EXPECT_TRUE(layer1().hasClass(PopUpClass::of<GroupPopUpSmall>()));
}

TEST_F(Toasts, CloseThemselvesTenSecondsAfterThePictureIsReady)
{
    auto toast = layer1().small(QStringLiteral("https://files.example/a.png"), QStringLiteral("5"), {},
        QStringLiteral("achievement"));
    EXPECT_EQ(toast->label(), QStringLiteral("5"));
    client.advance(200ms);
    // Time without the picture does not count. Had the ten seconds begun on screen, the toast
    // would be gone 5 seconds after pictureLoaded(), well before the 9999 ms checked below.
    client.advance(5s);
    EXPECT_FALSE(toast->ready()) << "blank until the picture is in";
    EXPECT_FALSE(clips().contains("achievement"));

    toast->pictureLoaded();
    EXPECT_TRUE(toast->ready());
    // The sound waits for the picture too, and plays once as the toast gets ready.
    EXPECT_EQ(clips().count("achievement"), 1);
    client.advance(9999ms);
    EXPECT_EQ(layer1().selectedItem(), toast);
    client.advance(1ms);
    EXPECT_EQ(layer1().length(), 0);
}

TEST_F(Toasts, AFailedOrMissingPictureShowsTheToastWithoutOne)
{
    auto failing = layer1().small(QStringLiteral("https://files.example/gone.png"));
    client.advance(200ms);
    // A failure makes the toast ready just as a picture does, so its ten seconds run from here.
    failing->pictureNotLoaded();
    EXPECT_TRUE(failing->ready());
    EXPECT_TRUE(failing->pictureFailed());
    client.advance(10s);
    EXPECT_EQ(layer1().length(), 0);

    // Nothing to load at all: ready as soon as it is on screen.
    for (const char* address : {"", "file:///etc/passwd"}) {
        // No picture is reported in this loop. An empty address and a file address both leave
        // picture() empty, and going on screen is enough to make the toast ready.
        auto toast = layer1().small(QString::fromLatin1(address));
        EXPECT_FALSE(toast->ready());
        client.advance(200ms);
        EXPECT_TRUE(toast->ready()) << address;
        EXPECT_TRUE(toast->picture().isEmpty());
        client.advance(10s);
        EXPECT_EQ(layer1().length(), 0) << address;
    }
}

TEST_F(Toasts, SoundPlaysOnlyWhenGivenAndEffectsAreOn)
{
    SSounds::getInstance().setDisableOnce(true);
    auto loud = layer1().small({}, {}, {}, QStringLiteral("requestGame"));
    client.advance(200ms);
    EXPECT_EQ(clips().count("requestGame"), 1) << "the one-shot mute does not apply";
    loud->close();

    // Compares all clips, not one name, so a toast without a sound may not fall back on another.
    const qsizetype before = clips().size();
    layer1().small();
    client.advance(1s);
    EXPECT_EQ(clips().size(), before);

    SSounds::getInstance().setDisabled(true);
    // The silent toast would hold the screen for its ten seconds. Without clearing it the next one
    // would still be waiting, and the count would stay at 1 whether or not the mute worked.
    layer1().removeAll();
    layer1().small({}, {}, {}, QStringLiteral("requestGame"));
    client.advance(1s);
    EXPECT_EQ(clips().count("requestGame"), 1);
}

TEST_F(Toasts, OnlyTheSecondLayerKeepsAToastUntilTapped)
{
    // The closing 0 switches self-closing off: after a minute this toast is still up, while the
    // one on layer 1 went after its default 10 seconds.
    auto kept = layer2().small({}, QStringLiteral("1K"), {}, {}, 0);
    auto timed = layer1().small();
    client.advance(200ms);
    EXPECT_EQ(timed->timeToClose(), 10);
    client.advance(1min);
    EXPECT_EQ(layer2().selectedItem(), kept);
    EXPECT_EQ(layer1().length(), 0);

    // The two layers do not touch each other.
    auto again = layer1().small();
    client.advance(200ms);
    kept->close();
    EXPECT_EQ(layer1().selectedItem(), again);
    EXPECT_EQ(layer2().length(), 0);
}

TEST_F(Toasts, RemoveAllClosesNothingAndALateSelfCloseChangesNothing)
{
    auto shown = showOnLayer1();
    layer1().small();
    layer1().small();
    // Half of the toast's ten seconds. It is removed here, the next one is up at 5.2 s, and the
    // old deadline at 10 s passes before the check at 10.2 s.
    client.advance(5s);
    layer1().removeAll();
    EXPECT_EQ(layer1().length(), 0);
    EXPECT_EQ(layer1().selectedItem(), nullptr);
    EXPECT_FALSE(layer1().hasClass(PopUpClass::of<GroupPopUpSmall>()));

    // Its picture is not reported, so its own countdown does not start, and if it vanished the
    // cause would be the removed toast's timer.
    auto next = layer1().small(QStringLiteral("https://files.example/b.png"), {}, {}, {});
    client.advance(200ms);
    client.advance(5s);
    EXPECT_EQ(layer1().selectedItem(), next) << "the removed toast's self-close fell due here";
}

TEST_F(Toasts, ATapClosesTheToastBeforeItsActionAndClearsTheLobbysWay)
{
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    auto rooms = std::make_shared<RoomsStandIn>();
    auto tournament = std::make_shared<TournamentStandIn>();
    popUps().push(rooms);
    popUps().push(tournament);
    client.advance(0ms);
    // A value no length can have, so the 0 below also proves that the action ran.
    int queuedAtAction = -1;
    auto toast = showOnLayer1([&] { queuedAtAction = layer1().length(); });

    // The toast is off its queue by the time its action runs. In the lobby the tap also closes the
    // waiting modal pop-ups as well as the one on screen, whose class is stored so that it can
    // come back.
    toast->tap();
    EXPECT_EQ(queuedAtAction, 0);
    EXPECT_EQ(rooms->closes, 1);
    EXPECT_EQ(tournament->closes, 1);
    EXPECT_EQ(popUps().selectedItemStoredClass(), &RoomsStandIn::staticMetaObject);

    // In a match, or with the shop on screen, the modal queue stays as it is.
    struct Case {
        int state;
        std::shared_ptr<StandIn> onScreen;
    };
    // One case differs by state and the other by what is on screen. Either is enough to keep both
    // modal pop-ups queued, while the toast still closes and runs its action.
    for (const Case& c : {Case{SGlobal::GAME, std::make_shared<RoomsStandIn>()},
             Case{SGlobal::LOBBY, std::make_shared<ShopStandIn>()}}) {
        popUps().removeAll();
        SGlobal::getInstance().setState(c.state);
        popUps().push(c.onScreen);
        popUps().push(std::make_shared<RoomsStandIn>());
        client.advance(1s);
        bool ran = false;
        showOnLayer1([&] { ran = true; })->tap();
        EXPECT_TRUE(ran);
        EXPECT_EQ(popUps().length(), 2);
        EXPECT_EQ(c.onScreen->closes, 0);
        EXPECT_EQ(layer1().length(), 0);
    }
}

TEST_F(Toasts, TheRootScreensLayersShowRemoveAndPlaceThem)
{
    client.app().setRootScreen(&root);
    auto one = layer1().small();
    auto two = layer2().small();
    client.advance(200ms);
    // Each layer shows its toast first and places it second. Layer 1 comes first, as it was pushed
    // first.
    EXPECT_EQ(root.calls, QStringList({"show1", "place1", "show2", "place2"}));
    EXPECT_EQ(root.toasts, QList<PopUp*>({one.get(), one.get(), two.get(), two.get()}));
    EXPECT_FALSE(layer1().ownLayer());

    root.calls.clear();
    SGlobal::getInstance().setState(SGlobal::GAME);
    EXPECT_EQ(root.calls, QStringList{"place1"}) << "only layer 1 follows the state";

    root.calls.clear();
    QSignalSpy renewed(&layer1(), &ToastQueue::renewed);
    // With a root screen the layers are its to stack, so a modal pop-up going up must not make the
    // queue renew its toast.
    popUps().push(std::make_shared<StandIn>());
    client.advance(0ms);
    EXPECT_EQ(renewed.count(), 0);
    // Closing a toast and emptying a layer both have to tell the root screen, or the toast would
    // stay drawn there.
    one->close();
    layer2().removeAll();
    EXPECT_EQ(root.calls, QStringList({"remove1", "remove2"}));
}

TEST_F(Toasts, WithoutTheRootScreenAQueueShowsItsToastItselfAboveModalPopUps)
{
    auto toast = showOnLayer1();
    EXPECT_TRUE(layer1().ownLayer());
    // The queue's own layer applies the global scale to the toast with no further factor.
    EXPECT_DOUBLE_EQ(toast->scale(), SGlobal::getInstance().scale());

    QSignalSpy renewed(&layer1(), &ToastQueue::renewed);
    QSignalSpy idle(&layer2(), &ToastQueue::renewed);
    // Going on screen, this pop-up would cover the toast, so layer 1 signals once to raise it
    // again; layer 2 has nothing up and stays quiet.
    popUps().push(std::make_shared<StandIn>());
    client.advance(0ms);
    EXPECT_EQ(renewed.count(), 1);
    EXPECT_EQ(idle.count(), 0) << "nothing on screen to raise";
    toast->close();
    // The own layer is in use only while a toast is on screen, so closing the last one ends it.
    EXPECT_FALSE(layer1().ownLayer());
}

} // namespace
