#include "core/global/SGlobal.h"
#include "core/popups/PopUpsFixture.h"
#include "core/records/SLobby.h"
#include "core/texts/SLocals.h"
#include "services/economy/SProducts.h"

#include <QSignalSpy>

namespace {

using Queue = PopUpsTest;

TEST_F(Queue, ShowsOneAtATimeAndTheNextOneFifthOfASecondAfterARemoval)
{
    auto first = popUps().push(std::make_shared<StandIn>());
    auto second = popUps().push(std::make_shared<StandIn>());
    EXPECT_EQ(popUps().selectedItem(), nullptr) << "nothing shows within the pushing turn";
    client.advance(0ms);
    EXPECT_EQ(popUps().selectedItem(), first);
    // The pop-up on screen stays in the queue and counts, so one shown and one waiting make 2.
    EXPECT_EQ(popUps().length(), 2);
    EXPECT_EQ(clips().count("popUp"), 1);

    popUps().remove(first.get());
    EXPECT_EQ(popUps().selectedItem(), nullptr);
    client.advance(199ms);
    EXPECT_EQ(popUps().selectedItem(), nullptr);
    client.advance(1ms);
    EXPECT_EQ(popUps().selectedItem(), second);
    EXPECT_EQ(clips().count("popUp"), 2);

    // A pop-up that is not visible shows without the sound.
    popUps().remove(second.get());
    auto hidden = std::make_shared<StandIn>();
    hidden->setVisible(false);
    popUps().push(hidden);
    client.advance(1s);
    EXPECT_EQ(popUps().selectedItem(), hidden);
    EXPECT_EQ(clips().count("popUp"), 2);
}

TEST_F(Queue, RemovalsCloseOnlyWhenAskedAndIgnoreWhatIsNotQueued)
{
    auto a = std::make_shared<RoomsStandIn>();
    auto b = std::make_shared<StandIn>();
    auto c = std::make_shared<RoomsStandIn>();
    // The braced list needs a single element type, so the two RoomsStandIn pointers are converted
    // to match b.
    for (const auto& p : {std::shared_ptr<StandIn>(a), b, std::shared_ptr<StandIn>(c)})
        popUps().push(p);
    client.advance(0ms);

    EXPECT_TRUE(popUps().hasClass(CC::getInstance().GroupRooms)) << "on screen";
    popUps().remove(b.get());
    // Removing what is no longer queued must do nothing, and remove() itself does not call
    // close(), so b->closes stays 0.
    popUps().remove(b.get());
    EXPECT_EQ(b->closes, 0);
    EXPECT_TRUE(popUps().hasClass(CC::getInstance().GroupRooms));

    popUps().removeByClass(CC::getInstance().GroupRooms);
    EXPECT_EQ(a->closes, 1);
    EXPECT_EQ(c->closes, 1);
    EXPECT_EQ(popUps().length(), 0);
    EXPECT_FALSE(popUps().hasClass(CC::getInstance().GroupRooms));
}

TEST_F(Queue, RemoveAllWithClosingAlsoTakesWhatClosingPushes)
{
    struct Pushing : StandIn {
        void close() override
        {
            StandIn::close();
            // Pushes in the middle of removeAll(true), so a pass over only the pop-ups queued at
            // the start would leave this one behind.
            SPopUps::getInstance().push(std::make_shared<StandIn>());
        }
    };
    auto pushing = std::make_shared<Pushing>();
    auto plain = std::make_shared<StandIn>();
    popUps().push(pushing);
    popUps().push(plain);
    client.advance(0ms);

    popUps().removeAll(true);
    EXPECT_EQ(pushing->closes, 1);
    EXPECT_EQ(plain->closes, 1);
    EXPECT_EQ(popUps().length(), 0);
    // Gives a show that was still scheduled time to run; it must find nothing to put up.
    client.advance(1s);
    EXPECT_EQ(popUps().selectedItem(), nullptr);

    // The link empties the queue without closing.
    auto kept = std::make_shared<StandIn>();
    popUps().push(kept);
    client.advance(0ms);
    popUps().removeAll();
    EXPECT_EQ(kept->closes, 0);
}

TEST_F(Queue, APopUpSetOnScreenClosesTheOneThereAndYieldsToTheQueueOnTheNextStep)
{
    auto first = popUps().push(std::make_shared<StandIn>());
    auto waiting = std::make_shared<StandIn>();
    auto other = std::make_shared<StandIn>();
    popUps().push(waiting);
    popUps().push(other);
    client.advance(0ms);
    // Pushed last, so the queue holds first, waiting, other, notice. setSelectedItem() puts it on
    // screen without regard to that order.
    auto notice = popUps().push(std::make_shared<StandIn>());

    popUps().setSelectedItem(notice);
    EXPECT_EQ(popUps().selectedItem(), notice);
    EXPECT_EQ(static_cast<StandIn&>(*first).closes, 1);

    popUps().removeByClass(CC::getInstance().GroupTournament);
    client.advance(1s);
    EXPECT_EQ(popUps().selectedItem(), notice) << "a removal of nothing schedules nothing";

    // other is not on screen, but removing it still schedules a step. 200 ms later that step shows
    // the head of the queue, which is waiting, and closes notice.
    popUps().remove(other.get());
    client.advance(200ms);
    EXPECT_EQ(popUps().selectedItem(), waiting);
    EXPECT_EQ(static_cast<StandIn&>(*notice).closes, 1);
}

TEST_F(Queue, ScalesByClassCentresOnTheDeviceScreenAndFollowsResizes)
{
    const double scale = SGlobal::getInstance().scale();
    const QSize screen = client.platform().device_.screen;
    struct Case {
        std::shared_ptr<StandIn> popUp;
        double factor;
    };
    // The factor multiplies the global scale and goes by class: 1.27 for the rooms, 1.3 for the
    // visit bonus, 1 for a class with no entry of its own.
    const Case cases[] = {{std::make_shared<RoomsStandIn>(), 1.27},
        {std::make_shared<VisitBonusStandIn>(), 1.3}, {std::make_shared<StandIn>(), 1}};
    QSignalSpy added(&popUps(), &SPopUps::added);
    for (const Case& c : cases) {
        c.popUp->setWidth(400);
        c.popUp->setHeight(300);
        popUps().push(c.popUp);
        client.advance(1s);
        ASSERT_EQ(popUps().selectedItem(), c.popUp);
        const double s = scale * c.factor;
        EXPECT_DOUBLE_EQ(c.popUp->scale(), s);
        // Centred by its scaled size: at a global scale of 1 and a factor of 1.3, 400 by 300
        // covers 520 by 390, so x is 260 left of the screen's middle and y 195 above it.
        EXPECT_DOUBLE_EQ(c.popUp->x(), screen.width() / 2.0 - 400 * s / 2);
        EXPECT_DOUBLE_EQ(c.popUp->y(), screen.height() / 2.0 - 300 * s / 2);
        // A new width moves the pop-up at once while it is on screen. After the removal below, a
        // width of 800 must leave x where 600 had put it.
        c.popUp->setWidth(600);
        EXPECT_DOUBLE_EQ(c.popUp->x(), screen.width() / 2.0 - 600 * s / 2);
        popUps().remove(c.popUp.get());
        c.popUp->setWidth(800);
        EXPECT_DOUBLE_EQ(c.popUp->x(), screen.width() / 2.0 - 600 * s / 2) << "not followed once off screen";
    }
    // One signal for each of the three pop-ups; the width changes in between must not add any.
    EXPECT_EQ(added.count(), 3);

    // One that has not been laid out yet keeps its place.
    auto narrow = std::make_shared<StandIn>();
    // A width this small counts as not laid out, so centring is skipped and x stays 0.
    narrow->setWidth(16);
    popUps().push(narrow);
    client.advance(1s);
    EXPECT_EQ(narrow->x(), 0);
}

TEST_F(Queue, BuiltBoxesCarryTheirDefaults)
{
    SLocals& texts = SLocals::getInstance();
    auto plain = popUps().dialog(CC::getInstance().GroupPopUp, QStringLiteral("Hello"));
    EXPECT_NE(qobject_cast<GroupPopUp*>(plain.get()), nullptr) << "the lobby's box";
    EXPECT_EQ(plain->title(), QStringLiteral("Alert"));
    EXPECT_EQ(plain->labelOk(), QStringLiteral("Ok"));
    EXPECT_EQ(plain->labelCancel(), QString());
    EXPECT_EQ(plain->notificationId(), -1);
    EXPECT_EQ(plain->closeTime(), 0);
    EXPECT_EQ(plain->imageLeft(), QString());

    auto error = popUps().error(QStringLiteral("Broken"));
    EXPECT_EQ(error->title(), QStringLiteral("Error"));
    EXPECT_EQ(error->fontSize(), 9);
    EXPECT_EQ(error->imageLeft(), QStringLiteral("McIconError"));
    EXPECT_EQ(error->notificationId(), -1);

    auto over = popUps().tournamentTimeOver();
    EXPECT_EQ(over->title(), texts.text("popUpTournamentTimeOverText"));
    EXPECT_EQ(over->text(), over->title());
    EXPECT_EQ(over->labelOk(), texts.text("buttonLeaveTable"));
    // Set to GAME first, so that LOBBY afterwards can only come from closing the box.
    SGlobal::getInstance().setState(SGlobal::GAME);
    over->close();
    EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::LOBBY);

    // With the link up an acknowledgement could go out, so sending none is due to the box's
    // notificationId of -1.
    login();
    error->ok();
    EXPECT_TRUE(sentParams("notificationReceived").empty());
}

TEST_F(Queue, ShopAlertsOpenTheirTabOnOkAndOnlyTheCallersCancelOtherwise)
{
    SProducts& products = SProducts::getInstance();
    struct Case {
        bool vip;
        const char* text;
        const char* icon;
        int tab;
    };
    for (const Case c :
        {Case{false, "popUpNotEnoughtMoney", "MCIconMoney", 0}, Case{true, "popUpNotVIP", "MCIconVIP", 1}}) {
        SCOPED_TRACE(c.text);
        int cancelled = 0;
        // Builds a fresh alert at each call, as one box is cancelled and another is answered with
        // OK.
        auto alert = [&] {
            auto onCancel = [&] { ++cancelled; };
            return c.vip ? popUps().alertVIPAndShop(onCancel) : popUps().alertAndShop(onCancel);
        };
        auto box = alert();
        EXPECT_EQ(box->text(), SLocals::getInstance().text(c.text));
        EXPECT_EQ(box->labelOk(), QStringLiteral("Shop"));
        EXPECT_EQ(box->imageLeft(), QString::fromLatin1(c.icon));
        box->key(MessageBox::escapeKey);
        EXPECT_EQ(cancelled, 1);
        EXPECT_FALSE(popUps().hasClass(CC::getInstance().GroupShop));

        // Moves the tab to 2, which is neither case's answer, so the tab read after ok() must have
        // been chosen by the alert. The removeAll() then takes this shop away, so that the one
        // found later is the alert's.
        products.showShop(2);
        popUps().removeAll();
        alert()->ok();
        EXPECT_EQ(products.selectedIndexTab(), c.tab);
        EXPECT_TRUE(popUps().hasClass(CC::getInstance().GroupShop)) << "no root screen: the queue shows it";
        EXPECT_EQ(cancelled, 1);
        popUps().removeAll();
    }
    // Tab 3 is refused with an exception, and the selection stays as it was: still 1, from the VIP
    // case that ran last.
    EXPECT_THROW(products.showShop(3), std::invalid_argument);
    products.showShop(-1);
    EXPECT_EQ(products.selectedIndexTab(), 1) << "-1 keeps the tab";
}

TEST_F(Queue, RoomsOpenOnlyWhileLoggedInAndLeaveTheTournamentFirst)
{
    // Shared with the function handed to the lobby, so the flag lives as long as that function
    // does, even past the end of this test.
    auto entered = std::make_shared<bool>(false);
    SLobby::getInstance().setTournament([] { return 7; }, [entered] { return *entered; });

    // Without a login the call neither queues a pop-up nor sends anything.
    popUps().pushGroupRooms();
    EXPECT_EQ(popUps().length(), 0);
    EXPECT_TRUE(client.sent().empty());

    login();
    popUps().pushGroupRooms();
    EXPECT_EQ(popUps().length(), 1);
    EXPECT_EQ(client.count("leaveTournament"), 0);

    *entered = true;
    popUps().pushGroupRooms();
    EXPECT_EQ(client.count("leaveTournament"), 1);
    // The rooms pushed before are still queued, so the new one makes 2. It does not wait for an
    // answer to leaveTournament.
    EXPECT_EQ(popUps().length(), 2) << "in the same call";
}

TEST_F(Queue, AStoredRoomsPopUpComesBackOnce)
{
    login();
    auto rooms = popUps().push(std::make_shared<RoomsStandIn>());
    client.advance(0ms);
    // Remembers the class of the pop-up on screen, so it can be brought back although removeAll()
    // has emptied the queue.
    popUps().storeCurrentPopUp();
    EXPECT_EQ(popUps().selectedItemStoredClass(), &RoomsStandIn::staticMetaObject);
    popUps().removeAll();

    popUps().restoreStoredPopUp();
    EXPECT_TRUE(popUps().hasClass(CC::getInstance().GroupRooms));
    // Restoring uses the stored class up, so the second restore below adds nothing.
    EXPECT_EQ(popUps().selectedItemStoredClass(), nullptr);
    popUps().removeAll();
    popUps().restoreStoredPopUp();
    EXPECT_EQ(popUps().length(), 0);

    // Any other class is the application's to bring back, which this client leaves.
    popUps().push(std::make_shared<TournamentStandIn>());
    client.advance(0ms);
    popUps().storeCurrentPopUp();
    popUps().restoreStoredPopUp();
    // This is the tournament pop-up itself, which was not removed. The restore adds none but still
    // forgets the class.
    EXPECT_EQ(popUps().length(), 1);
    EXPECT_EQ(popUps().selectedItemStoredClass(), nullptr);
}

} // namespace
