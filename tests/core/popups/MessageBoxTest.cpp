/*
 * Exercises the message boxes on a whole client: which callbacks run on a tap, a key or a close,
 * what the server is told and what is on screen. dialog() queues a box, and a step of the test
 * clock puts it on screen, which matters to the tests of taps, self-closing and shown labels.
 * Keys, ok(), cancel() and close() are also tried on boxes still waiting. Callback order is
 * recorded in a Trace, and acknowledgements are read back as the client's notificationReceived
 * calls.
 */
#include "core/logs/SLogs.h"
#include "core/popups/PopUpsFixture.h"
#include "core/popups/SNotifications.h"

#include <stdexcept>

namespace {

using Boxes = PopUpsTest;

/// Which of a box's steps ran, in order.
struct Trace {
    QStringList steps;
    // The callbacks keep a pointer to this Trace, so it must stay alive and in place for as long
    // as the box can still run them.
    void attach(MessageBox& box)
    {
        box.setOnOk([this] { steps << "ok"; });
        box.setOnCancel([this] { steps << "cancel"; });
        box.setOnClose([this] { steps << "close"; });
    }
};

TEST_F(Boxes, ATapOnTheBodyIsOkOnlyWhenOkIsTheOnlyChoice)
{
    struct Case {
        const char* labelOk;
        const char* labelCancel;
        bool chosen;
    };
    // A lone OK label makes the whole body act as the button. With a second label the tap would be
    // ambiguous, and with none there is nothing to choose, so both leave the box open without a
    // click.
    for (const Case c : {Case{"Shop", "", true}, Case{"Shop", "Cancel", false}, Case{"", "", false}}) {
        SCOPED_TRACE(std::string(c.labelOk) + "/" + c.labelCancel);
        auto box = popUps().dialog(CC::getInstance().GroupPopUp, QStringLiteral("Text"));
        box->setLabelOk(QString::fromLatin1(c.labelOk));
        box->setLabelCancel(QString::fromLatin1(c.labelCancel));
        Trace trace;
        trace.attach(*box);
        client.advance(1s);
        // Clips pile up over the cases, so the check compares with the count before the tap.
        const qsizetype clicks = clips().count("click");
        box->tapBody();
        EXPECT_EQ(trace.steps, c.chosen ? QStringList({"ok", "close"}) : QStringList());
        EXPECT_EQ(clips().count("click"), clicks + (c.chosen ? 1 : 0));
        EXPECT_EQ(popUps().length(), c.chosen ? 0 : 1);
        // A case that chose nothing leaves its box queued. Without this the next box would wait
        // behind it and the length would be one too high.
        popUps().removeAll();
    }
}

TEST_F(Boxes, AFailingTapLeavesTheBoxOpenWithItsOkStillToCome)
{
    auto box = popUps().dialog(CC::getInstance().GroupPopUp, QStringLiteral("Text"));
    int tries = 0;
    box->setOnOk([&] {
        // Counted before the throw, so tries is 1 after the failing tap and 2 once Enter has run
        // the same callback again.
        if (++tries == 1)
            throw std::runtime_error("no shop");
    });
    client.advance(0ms);
    box->tapBody();
    // The exception ends inside tapBody(): its text goes to the log and the box stays selected,
    // not half closed.
    EXPECT_EQ(popUps().selectedItem(), box);
    EXPECT_TRUE(SLogs::getInstance().text().contains("no shop"));
    box->key(MessageBox::enterKey);
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(popUps().length(), 0);
}

TEST_F(Boxes, KeysChooseAndEveryCallbackRunsOnce)
{
    auto box = popUps().dialog(CC::getInstance().GroupPopUp, QStringLiteral("Text"));
    Trace trace;
    box->setOnClose([&] { trace.steps << "close"; });
    client.advance(0ms);
    box->key(MessageBox::escapeKey);
    EXPECT_EQ(trace.steps, QStringList{"close"}) << "no onCancel: only the close";
    EXPECT_EQ(clips().count("clickCancel"), 1);
    // The box is already closed here, so neither a second key nor a direct close() may run onClose
    // again.
    box->key(MessageBox::escapeKey);
    box->close();
    EXPECT_EQ(trace.steps, QStringList{"close"});

    auto other = popUps().dialog(CC::getInstance().GroupPopUp, QStringLiteral("Text"));
    Trace second;
    second.attach(*other);
    // The clock has not moved since the push, so this box answers to keys while it is still
    // waiting.
    other->key(MessageBox::enterKey);
    other->key(MessageBox::enterKey);
    EXPECT_EQ(second.steps, QStringList({"ok", "close"}));
}

TEST_F(Boxes, ANotificationIsAcknowledgedOnceWhenItsBoxCloses)
{
    login();
    DialogOptions options;
    // Both boxes carry 17, and the acknowledgement goes by this number, not by box: three closing
    // calls on two boxes send it once.
    options.notificationId = 17;
    auto first = popUps().dialog(CC::getInstance().GroupPopUp, QStringLiteral("Won"), options);
    auto second = popUps().dialog(CC::getInstance().GroupPopUp, QStringLiteral("Won"), options);
    EXPECT_TRUE(sentParams("notificationReceived").empty());
    first->ok();
    first->close();
    second->cancel();
    EXPECT_EQ(sentParams("notificationReceived"), std::vector<QJsonArray>{QJsonArray{17}});
}

TEST_F(Boxes, ShowAnswersTrueOnceAndAcknowledgesARepeat)
{
    login();
    SNotifications& notices = SNotifications::getInstance();
    EXPECT_TRUE(notices.show(5));
    EXPECT_TRUE(sentParams("notificationReceived").empty());
    // The first repeat sends the acknowledgement. The second repeat and the confirm() find it
    // done, so a single call remains.
    EXPECT_FALSE(notices.show(5));
    EXPECT_FALSE(notices.show(5));
    notices.confirm(5);
    EXPECT_EQ(sentParams("notificationReceived"), std::vector<QJsonArray>{QJsonArray{5}});

    // Dropped while the link is down, and still never sent again.
    link().close();
    // Confirming 6 with the link down uses it up. After the login the same confirm sends nothing,
    // and the count stays at the one call for 5.
    notices.confirm(6);
    login();
    notices.confirm(6);
    EXPECT_EQ(sentParams("notificationReceived").size(), 1u);
}

TEST_F(Boxes, SelfCloseCountsFromGoingOnScreenAndChoosesNothing)
{
    login();
    // Takes the screen so that the box has to wait. The 6 seconds below are longer than its
    // closeTime of 5, yet it must still be queued.
    auto first = popUps().push(std::make_shared<StandIn>());
    DialogOptions options;
    options.closeTime = 5;
    options.notificationId = 3;
    auto box = popUps().dialog(CC::getInstance().GroupPopUp, QStringLiteral("Soon gone"), options);
    Trace trace;
    trace.attach(*box);
    client.advance(6s);
    EXPECT_TRUE(popUps().hasClass(PopUpClass::of<GroupPopUp>())) << "a waiting box does not count down";

    popUps().remove(first.get());
    // The gap after a removal. The box goes up at its end, and its 5 seconds start there: at 4999
    // ms it is still open, one millisecond later it is gone.
    client.advance(200ms);
    ASSERT_EQ(popUps().selectedItem(), box);
    client.advance(4999ms);
    EXPECT_EQ(popUps().length(), 1);
    const qsizetype clicks = clips().count("click") + clips().count("clickCancel");
    client.advance(1ms);
    EXPECT_EQ(popUps().length(), 0);
    // Closing by itself runs neither ok nor cancel and makes no click, but it still acknowledges
    // notification 3.
    EXPECT_EQ(trace.steps, QStringList{"close"});
    EXPECT_EQ(clips().count("click") + clips().count("clickCancel"), clicks);
    EXPECT_EQ(sentParams("notificationReceived"), std::vector<QJsonArray>{QJsonArray{3}});
}

TEST_F(Boxes, TheLobbysBoxShowsItsLabelsAsTheyStoodWhenItWentOnScreen)
{
    auto made = popUps().dialog(CC::getInstance().GroupPopUp, QStringLiteral("First"));
    auto* box = qobject_cast<GroupPopUp*>(made.get());
    ASSERT_NE(box, nullptr);
    // Set before the clock moves, so the empty label is part of what the box shows when it goes
    // up.
    box->setLabelOk({});
    box->setFontSize(32);
    client.advance(0ms);
    EXPECT_EQ(box->shownText(), QStringLiteral("First"));
    EXPECT_EQ(box->shownTitle(), QStringLiteral("Alert"));
    EXPECT_EQ(box->shownLabelOk(), QString()) << "no OK button";
    EXPECT_TRUE(box->shownClose());

    // These setters run with the box already on screen, so the shown values have to stay "First"
    // and empty.
    box->setText(QStringLiteral("Later"));
    box->setLabelOk(QStringLiteral("Ok"));
    EXPECT_EQ(box->shownText(), QStringLiteral("First"));
    EXPECT_EQ(box->shownLabelOk(), QString());
    EXPECT_EQ(box->fontSize(), 32);
}

TEST(PopUp, LoadsPicturesOnlyFromTheWeb)
{
    // The address given, then the one kept. Spaces around it are trimmed; file, qrc and javascript
    // addresses become empty, and so does an http address without a host.
    const std::pair<const char*, const char*> cases[] = {
        {"https://files.example/a.png", "https://files.example/a.png"},
        {" http://files.example/a.png ", "http://files.example/a.png"},
        {"file:///etc/passwd", ""},
        {"qrc:/art/MCLogo.svg", ""},
        {"javascript:alert(1)", ""},
        {"http:///no-host", ""},
        {"", ""},
    };
    for (const auto& [address, picture] : cases)
        EXPECT_EQ(PopUp::webPicture(QString::fromLatin1(address)), QString::fromLatin1(picture)) << address;
}

} // namespace
