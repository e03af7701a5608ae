/*
 * Checks which hall the player is in as halls are listed, entered, refused and left. Three values
 * are followed together: the state, the remembered hall id and the selected hall record, which
 * need not agree. Leaving clears all three and the table state with them, while the end of a
 * tournament keeps the id and the record for the way back. Requests are answered by hand through
 * the scripted client, so each one must be sent before its reply.
 */
#include "services/rooms/RoomsFixture.h"

#include "core/texts/SLocals.h"

namespace {

using Halls = RoomsTest;

QList<int> ids(const ObservableList<HallData>& list)
{
    QList<int> out;
    for (const auto& h : list)
        out << h->id();
    return out;
}

TEST_F(Halls, ANewHallListIsSortedByStakeAndStartsOutsideEveryHall)
{
    // Entering a hall and holding a table first gives the new list something to reset.
    enterDefault();
    tables().setState(STables::CREATED);
    ASSERT_EQ(halls().state(), SHalls::ENTERED);

    sendHalls();
    // The order follows the stakes 100, 500, 20000 and 50000, not the ids: the all-in hall has id
    // 6 and still comes before the VIP hall with id 5.
    EXPECT_EQ(ids(halls().acHalls()), QList<int>({hall100, hall500, hallAllIn, hallVIP}));
    const auto& allIn = halls().acHalls().at(2);
    EXPECT_EQ(allIn->name(), QStringLiteral("All in"));
    EXPECT_EQ(allIn->bet(), 20000);
    EXPECT_TRUE(allIn->allIn());
    EXPECT_EQ(halls().acHalls().at(1)->name(), QStringLiteral("500"));
    EXPECT_TRUE(halls().acHalls().at(3)->vip());
    EXPECT_EQ(halls().acHalls().at(3)->timer(), 45);
    EXPECT_EQ(halls().state(), SHalls::NO);
    EXPECT_EQ(halls().selectedHall(), nullptr);
    EXPECT_EQ(halls().hallId(), 0);
    EXPECT_EQ(tables().state(), STables::NO);
}

TEST_F(Halls, TheAllInTitleFollowsTheLanguage)
{
    sendHalls();
    SLocals& locals = SLocals::getInstance();
    // The text is written straight into the table, so the test itself has to emit the signal that
    // announces the change.
    locals.texts()->insert(QStringLiteral("popUpAllInTitle"), QStringLiteral("Ва-банк"));
    emit locals.change();
    EXPECT_EQ(halls().acHalls().at(2)->name(), QStringLiteral("Ва-банк"));
    EXPECT_EQ(halls().acHalls().at(0)->name(), QStringLiteral("100")) << "stakes are numbers";
}

TEST_F(Halls, TheDefaultHallIsTheRememberedOneOrTheCheapest)
{
    halls().enterDefaltHall();
    EXPECT_EQ(client.count("enterHall"), 0) << "no halls known";

    sendHalls();
    halls().enterDefaltHall();
    EXPECT_EQ(client.last("enterHall").params, QJsonArray({hall100}));

    client.refuse(client.last("enterHall"), 403);
    // With no remembered id the cheapest hall, 100, was asked for; once an id is remembered it
    // goes first, here the hall of 500.
    halls().setHallId(hall500);
    halls().enterDefaltHall();
    EXPECT_EQ(client.last("enterHall").params, QJsonArray({hall500})) << "a refused hall is asked for again";

    acceptEntry();
    // Drops the earlier requests, so that the count below covers the next call alone.
    client.clearSent();
    halls().enterDefaltHall();
    EXPECT_EQ(client.count("enterHall"), 0) << "already in a hall";
}

TEST_F(Halls, AnEntrySelectsTheHallWhenItIsKnown)
{
    enterDefault();
    EXPECT_EQ(halls().state(), SHalls::ENTERED);
    EXPECT_EQ(halls().hallId(), hall100);
    EXPECT_EQ(halls().selectedHall()->id(), hall100);

    // No hall in the list has id 99. The id and state follow the server's answer all the same,
    // while the selected record stays at the hall of 100.
    callAndReply("enterHall", {99}, true);
    EXPECT_EQ(halls().hallId(), 99);
    EXPECT_EQ(halls().state(), SHalls::ENTERED);
    EXPECT_EQ(halls().selectedHall()->id(), hall100) << "an unknown hall keeps the last one";

    // At a table no "create" row applies. The row left by the first entry therefore has to vanish,
    // which is how the rebuild can be seen.
    tables().setState(STables::CREATED);
    callAndReply("enterHall", {hall500}, false);
    EXPECT_EQ(halls().hallId(), 99) << "a false result enters nothing";
    EXPECT_EQ(rows(), QStringList()) << "but the list is rebuilt, without create while at a table";
}

TEST_F(Halls, ARefusedEntryAlertsBehindTheRoomsAndMayBringThemBack)
{
    struct Case {
        int code;
        const char* text;
    };
    for (const Case c :
        {Case{SHalls::notEnoughChips, "popUpNotEnoughtMoney"}, Case{SHalls::onlyForVIP, "popUpNotVIP"}}) {
        SCOPED_TRACE(c.code);
        popUps().removeAll();
        sendHalls();
        // The rooms must be on screen before the refusal, so that the alert has something to wait
        // behind. Each onScreen() call also moves the clock on, letting the queue advance.
        auto rooms = popUps().push(std::make_shared<RoomsStandIn>());
        ASSERT_EQ(onScreen(), rooms.get());
        halls().enterDefaltHall();
        client.refuse(client.last("enterHall"), c.code);
        EXPECT_EQ(halls().state(), SHalls::NO);
        EXPECT_EQ(onScreen(), rooms.get()) << "the alert waits for the rooms";

        popUps().remove(rooms.get(), true);
        auto* alert = qobject_cast<MessageBox*>(onScreen());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), SLocals::getInstance().text(c.text));
        alert->cancel();
        EXPECT_NE(qobject_cast<RoomsStandIn*>(onScreen()), nullptr) << "cancelling brings the rooms back";

        // With rooms already queued, the cancel adds no second one.
        halls().enterDefaltHall();
        client.refuse(client.last("enterHall"), c.code);
        // The queue is now the reopened rooms, the alert, and these rooms. Removing the first and
        // cancelling the alert leaves just these, hence a length of 1; a reopening cancel would
        // make it 2.
        popUps().push(std::make_shared<RoomsStandIn>());
        popUps().remove(popUps().selectedItemObject(), true);
        qobject_cast<MessageBox*>(onScreen())->cancel();
        EXPECT_EQ(popUps().length(), 1);
    }

    popUps().removeAll();
    halls().enterDefaltHall();
    client.refuse(client.last("enterHall"), 403);
    EXPECT_EQ(popUps().length(), 0) << "other refusals say nothing";
}

TEST_F(Halls, TheseLeaveEveryHallAndTheTable)
{
    // These differ in kind: a server message, successful replies, a refused game request and a new
    // login. Each runs from a freshly entered hall with an own table, so every value checked has
    // something to lose.
    const std::function<void()> causes[] = {
        [this] { client.message("leaveHall"); },
        [this] { callAndReply("leaveTournament", {}, true); },
        [this] {
            callAndRefuse("requestGame", {8, 100}, 500);
        },
        [this] { callAndReply("acceptGameRequest", {8}, true); },
        [this] {
            link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
            client.acceptLogin(ownUid);
        },
    };
    for (const auto& cause : causes) {
        SCOPED_TRACE(&cause - causes);
        enterDefault();
        tables().setState(STables::CREATED);
        cause();
        EXPECT_EQ(halls().state(), SHalls::NO);
        EXPECT_EQ(halls().hallId(), 0);
        EXPECT_EQ(halls().selectedHall(), nullptr);
        EXPECT_EQ(tables().state(), STables::NO);
        EXPECT_EQ(halls().acHalls().count(), 4) << "the list stays";
    }

    enterDefault();
    callAndRefuse("leaveTournament", {}, 500);
    EXPECT_EQ(halls().state(), SHalls::ENTERED) << "a refused leave changes nothing";
}

TEST_F(Halls, ALoginTellsTheHallThePlayerIsIn)
{
    struct Case {
        QJsonValue hallId;
        int state;
        int hallIdAfter;
    };
    // A hall id in the login counts as entered; 0 and null both mean no hall.
    const Case cases[]
        = {{hall500, SHalls::ENTERED, hall500}, {0, SHalls::NO, 0}, {QJsonValue::Null, SHalls::NO, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Puts the state back to outside every hall, so the hall 500 of the first row cannot carry
        // over into the next ones.
        sendHalls();
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        client.reply(
            client.last("auth"), QJsonObject{{"userId", ownUid}, {"authToken", "t"}, {"hallId", c.hallId}});
        EXPECT_EQ(halls().state(), c.state);
        EXPECT_EQ(halls().hallId(), c.hallIdAfter);
        EXPECT_EQ(halls().selectedHall(), nullptr) << "the login names no hall to select";
    }

    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    client.refuse(client.last("auth"), 500);
    EXPECT_EQ(halls().hallId(), 0) << "a refused login changes nothing";
}

TEST_F(Halls, TheEndOfTheTournamentKeepsTheHallToComeBackTo)
{
    sendHalls();
    callAndReply("enterHall", {hall500}, true);
    tables().setState(STables::JOINED);
    client.message("notification", {QStringLiteral("tournament finished")});
    EXPECT_EQ(halls().state(), SHalls::NO);
    EXPECT_EQ(tables().state(), STables::NO);
    EXPECT_EQ(halls().hallId(), hall500);
    // Here the id and record survive although the state is NO. That is why the default entry below
    // asks for the hall of 500 and not the cheapest one.
    EXPECT_EQ(halls().selectedHall()->id(), hall500);
    halls().enterDefaltHall();
    EXPECT_EQ(client.last("enterHall").params, QJsonArray({hall500}));
}

} // namespace
