/*
 * Feeds the tournament service with announcements, accounts, jackpot updates, replies and notices,
 * and checks what it makes of them. The fixture logs a client in, writes dates relative to the
 * client's clock, and client.advance moves that clock. The joined and entered flags are the state
 * that most messages meet in: accounts, replies, a new id and the end notice change them. Prizes
 * and leaderboard rows come together in the top slots, which show a player, a prize or nothing.
 */
#include "core/global/SGlobal.h"
#include "core/popups/MessageBox.h"
#include "core/records/SLobby.h"
#include "services/tournament/TournamentFixture.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

using Tournament = TournamentTest;

TEST_F(Tournament, TheGlobalStateAndTheLobbyAskTheTournamentItself)
{
    SLobby& lobby = SLobby::getInstance();
    EXPECT_EQ(lobby.tournamentId(), 0);
    // With no tournament there is nothing to show, so the call must open no pop-up.
    lobby.showTournament();
    EXPECT_EQ(popUps().length(), 0);

    tournament().setId(9);
    tournament().setEntered(true);
    EXPECT_EQ(lobby.tournamentId(), 9);
    // Pushing the group rooms while the player is entered must tell the server once that he
    // leaves.
    popUps().pushGroupRooms();
    EXPECT_EQ(client.count("leaveTournament"), 1);
}

TEST_F(Tournament, JackpotDigitsAreDotsUntilTheFirstTournamentThenGroupedByThree)
{
    EXPECT_EQ(tournament().acJackpot(), (QStringList{".", ".", "."}));
    struct Case {
        double money;
        QString digits;
    };
    // Amounts are padded to three digits, so 7 gives 007, and zeros inside a group are kept, as in
    // 1,000,000. The list is joined with nothing between its parts, so the commas have to be in
    // the list itself.
    const Case cases[] = {{0, "000"}, {7, "007"}, {12, "012"}, {999, "999"}, {1000, "1,000"},
        {1234567, "1,234,567"}, {1000000, "1,000,000"}};
    for (const Case& c : cases) {
        announce(running(3, prizes({{c.money, 0}})));
        EXPECT_EQ(tournament().acJackpot().join(QString()), c.digits) << c.money;
    }
}

TEST_F(Tournament, PrizeSharesOfTheJackpotAreWholeHundredsOfTheWholeWeightSum)
{
    struct Case {
        QJsonArray prizes;
        double jackpot;
        std::vector<int> totals;
    };
    // A share is jackpot times weight divided by the weight sum, cut down to whole hundreds and
    // added to the prize money. For 12345 and weights 5, 3 and 2 the sum is 10, so 6172.5, 3703.5
    // and 2469 become 6100, 3700 and 2400. In the last case 1100 and -950 come out with a divisor
    // of 1, so the weight of -1 is not part of the sum though it applies to its own prize.
    const Case cases[] = {
        {prizes({{0, 5}, {0, 3}, {0, 2}}), 12345, {6100, 3700, 2400}},
        {prizes({{0, 2.5}, {0, 0.5}}), 1000, {800, 100}},
        // A sum below one counts as none: no share at all.
        {prizes({{40, 0.5}, {30, 0.4}}), 1000, {40, 30}},
        // A weight below nothing takes a share away; only totals above nothing count.
        {prizes({{100, 1}, {50, -1}}), 1000, {1100, -950}},
    };
    for (const Case& c : cases) {
        announce(running(3, c.prizes));
        // The jackpot arrives after the prizes, so the update has to recompute the totals of
        // prizes already announced.
        client.message(QStringLiteral("updateJackpot"), {c.jackpot});
        int sum = 0;
        for (int i = 0; i < int(c.totals.size()); ++i) {
            EXPECT_EQ(tournament().acPrizes().at(i)->moneyPlusJackpot(), c.totals[std::size_t(i)]) << i;
            // The expected sum skips negative totals: the last case gives 1100 and not 150.
            sum += std::max(0, c.totals[std::size_t(i)]);
        }
        EXPECT_EQ(tournament().allPrizesMoney(), sum);
    }
}

TEST_F(Tournament, BeforeTheFirstJackpotUpdateTheJackpotCountsAsNone)
{
    announce(running(3, prizes({{300, 2}, {200, 1}})));
    EXPECT_EQ(tournament().jackpot(), 0);
    EXPECT_EQ(tournament().prize0()->moneyPlusJackpot(), 300);
    // The digits show the plain prize money, 300 + 200, as the weights have no jackpot to share
    // yet.
    EXPECT_EQ(tournament().acJackpot().join(QString()), "500");
}

TEST_F(Tournament, SevenPrizesFillFiveSlotsAndAllCountInTheSums)
{
    announce(running(3, prizes({{700, 1}, {600, 1}, {500, 1}, {400, 1}, {300, 1}, {200, 1}, {100, 1}})));
    EXPECT_EQ(tournament().acPrizes().count(), 7);
    // The prize accessors count from zero, so prize4 is the fifth prize and the last one with a
    // slot.
    EXPECT_EQ(tournament().prize4()->money(), 300);
    for (int i = 0; i < STournament::topSlots; ++i)
        EXPECT_EQ(slotKind(i), TournamentSlot::Prize);
    EXPECT_EQ(tournament().prizesSum(), 7);
    // The sum of 2800 includes the 200 and 100 of the two prizes that have no slot.
    EXPECT_EQ(tournament().allPrizesMoney(), 2800);
}

TEST_F(Tournament, ATournamentOfAnotherIdShowsNothingOfTheFormerOne)
{
    announce(running(3, prizes({{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}})));
    account(3, 900);
    tournament().setEntered(true);
    // The id changes from 3 to 4 and the prizes shrink from five to two. The flags must fall, and
    // the slots from the third on must turn empty instead of keeping old prizes.
    announce(running(4, prizes({{50, 0}, {40, 0}})));
    EXPECT_FALSE(tournament().joined());
    EXPECT_FALSE(tournament().entered());
    EXPECT_EQ(tournament().prize1()->money(), 40);
    EXPECT_EQ(tournament().prize2(), nullptr);
    EXPECT_EQ(slotKind(1), TournamentSlot::Prize);
    EXPECT_EQ(slotKind(2), TournamentSlot::Empty);
    EXPECT_EQ(slotKind(4), TournamentSlot::Empty);
}

TEST_F(Tournament, TheSameIdAgainKeepsTheFlagsAndRestartsTheCountdowns)
{
    announce(running(3));
    account(3, 900);
    tournament().setEntered(true);
    client.advance(5s);
    const qint64 before = STournament::remainingMs(tournament().timerEndTime());
    // The dates are written from the client's present moment, so after five seconds the same id
    // comes with a later end. The countdown, down to 3,595,000 ms, must start again at the full
    // hour.
    announce(running(3));
    EXPECT_TRUE(tournament().joined());
    EXPECT_TRUE(tournament().entered());
    EXPECT_EQ(before, 3'595'000);
    EXPECT_EQ(STournament::remainingMs(tournament().timerEndTime()), 3'600'000);
}

TEST_F(Tournament, AnyOtherShapeThanOneTournamentMeansNone)
{
    // No tournament, two tournaments, and a number where the object should be.
    const QJsonArray shapes[] = {{}, {running(3), running(4)}, {QJsonValue(0)}};
    for (const QJsonArray& params : shapes) {
        announce(running(3));
        account(3, 900);
        tournament().setEntered(true);
        client.message(QStringLiteral("setTournaments"), params);
        EXPECT_EQ(tournament().id(), 0);
        EXPECT_FALSE(tournament().joined());
        EXPECT_FALSE(tournament().entered());
        // Losing the tournament clears the id and the flags, while status and name stay as they
        // were last read.
        EXPECT_EQ(tournament().status(), STournament::RUN);
        EXPECT_EQ(tournament().name(), "{\"en_US\":\"Cup\"}");
    }
    // Not a list at all: not even news.
    announce(running(3));
    // The raw object is sent because client.message takes a list of parameters. A params value
    // that is no list is ignored, so tournament 3 stays.
    client.send(QJsonObject{{"method", "setTournaments"}, {"params", 5}});
    EXPECT_EQ(tournament().id(), 3);
}

TEST_F(Tournament, TheStatusTurnsWhenTheDatePassesNotAtTheLastTick)
{
    struct Case {
        qint64 beginIn;
        int ticks;
    };
    // The countdown runs in whole seconds: 90,600 ms give 90 ticks and leave 600 ms over, and 400
    // ms give no tick.
    for (const Case& c : {Case{90'600, 90}, Case{400, 0}}) {
        QJsonObject t = running(3);
        t["beginTime"] = dateIn(c.beginIn);
        announce(t);
        EXPECT_EQ(tournament().status(), STournament::BEGIN);
        EXPECT_EQ(tournament().timerBeginTime().repeatCount(), c.ticks);
        EXPECT_EQ(STournament::remainingMs(tournament().timerBeginTime()), c.ticks * 1000);
        // After the last tick the countdown reads zero, but the begin date is still up to a second
        // away, so the status must not turn yet.
        client.advance(std::chrono::milliseconds(c.ticks * 1000));
        EXPECT_EQ(STournament::remainingMs(tournament().timerBeginTime()), 0);
        EXPECT_EQ(tournament().status(), STournament::BEGIN) << c.beginIn;
        // This covers the part of a second left over plus one millisecond, 601 ms in the first
        // case, which takes the clock just past the begin date.
        client.advance(std::chrono::milliseconds(c.beginIn - c.ticks * 1000 + 1));
        EXPECT_EQ(tournament().status(), STournament::RUN) << c.beginIn;
    }
}

TEST_F(Tournament, AnEndThatHasPassedReadsNothingLeftAndEnds)
{
    QJsonObject t = running(3);
    // The end lies one second back, so no countdown starts, and the time left reads 0 and not
    // -1000.
    t["endTime"] = dateIn(-1000);
    announce(t);
    EXPECT_EQ(tournament().status(), STournament::END);
    EXPECT_FALSE(tournament().timerEndTime().running());
    EXPECT_EQ(STournament::remainingMs(tournament().timerEndTime()), 0);
}

TEST_F(Tournament, DatesAreReadAsUtcWhateverTheOffsetAtThem)
{
    // A zone whose offset changes between now (winter) and the end (summer).
    const QByteArray formerZone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The C library takes up a changed TZ only after tzset, so the call has to come before the
    // dates are read.
    tzset();
    QJsonObject t = running(3);
    t["beginTime"] = "2026/01/01 00:00:00";
    t["endTime"] = "2026/07/01 12:00:00";
    announce(t);
    // The zone belongs to the whole process, so it is put back before the checks for the tests
    // that follow.
    if (formerZone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", formerZone);
    tzset();
    // Berlin is one hour ahead of UTC in January and two in July, so a date read as local time, or
    // corrected with the present offset, would miss this value.
    EXPECT_EQ(tournament().endTime().toMSecsSinceEpoch(),
        QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    // The client's clock stands at exactly this begin date, so a tournament counts as running from
    // that very moment.
    EXPECT_EQ(tournament().beginTime().toMSecsSinceEpoch(), client.clock().wallMs());
    EXPECT_EQ(tournament().status(), STournament::RUN);
}

TEST_F(Tournament, TheAccountDecidesTheEntryWheneverTheTournamentIsRead)
{
    // The account comes before its tournament and holds no money. Two entries alone do not make
    // the player joined.
    account(3, 0, 2);
    announce(running(3));
    EXPECT_FALSE(tournament().joined());

    answer(QStringLiteral("enterTournament"), {3}, true);
    EXPECT_TRUE(tournament().entered());
    // Reading the tournament again puts the account above the earlier reply: it still holds
    // nothing, so entered falls too.
    announce(running(3));
    EXPECT_FALSE(tournament().joined());
    EXPECT_FALSE(tournament().entered());

    // With 1500 in the account the next announcement finds the player joined, and the money and
    // the four entries reach his record.
    account(3, 1500, 4);
    announce(running(3));
    EXPECT_TRUE(tournament().joined());
    EXPECT_EQ(SLobby::getInstance().userInfo().tournamentMoney(), 1500);
    EXPECT_EQ(SLobby::getInstance().userInfo().tournamentGames(), 4);
}

TEST_F(Tournament, RepliesToTheTournamentRequestsSetTheFlags)
{
    announce(running(3));
    struct Case {
        const char* call;
        bool refused;
        bool joined;
        bool entered;
    };
    // Entering implies joining, so a good reply to enterTournament sets both flags, while a
    // refusal leaves both down.
    const Case cases[] = {
        {"joinTournament", false, true, false},
        {"joinTournament", true, false, false},
        {"enterTournament", false, true, true},
        {"enterTournament", true, false, false},
    };
    for (const Case& c : cases) {
        // The flags are cleared for each case, or a refused request would still show what the one
        // before it set.
        tournament().setJoined(false);
        tournament().setEntered(false);
        if (c.refused)
            refuse(QString::fromLatin1(c.call), {3}, 500);
        else
            answer(QString::fromLatin1(c.call), {3}, true);
        EXPECT_EQ(tournament().joined(), c.joined) << c.call;
        EXPECT_EQ(tournament().entered(), c.entered) << c.call;
    }
    EXPECT_EQ(popUps().length(), 0);

    tournament().setEntered(true);
    // A refused request to leave keeps the player inside; the flag falls only with the good reply
    // that follows.
    refuse(QStringLiteral("leaveTournament"), {}, 500);
    EXPECT_TRUE(tournament().entered());
    answer(QStringLiteral("leaveTournament"), {}, true);
    EXPECT_FALSE(tournament().entered());
}

TEST_F(Tournament, NotEnoughChipsToJoinOrEnterOffersTheShop)
{
    announce(running(3));
    // Code 201 brings up a pop-up for each refused request, where the refusals with code 500 in
    // the test before open none.
    refuse(QStringLiteral("joinTournament"), {3}, 201);
    refuse(QStringLiteral("enterTournament"), {3}, 201);
    client.advance(1s);
    EXPECT_EQ(popUps().length(), 2);
    EXPECT_NE(shown<MessageBox>(), nullptr);
}

TEST_F(Tournament, TheEndNoticeComesLastSoOthersStillSeeThePlayerInside)
{
    announce(running(3));
    account(3, 900);
    tournament().setEntered(true);
    SGlobal::getInstance().setState(SGlobal::GAME);
    QObject watcher;
    bool seenInside = false;
    // This listener is added after the service was made, so it would normally run after the
    // service's own. It still has to see both flags set, which means the service must put off its
    // reaction until the other listeners are done.
    link().addEventListener(QStringLiteral("notification"), &watcher,
        [&](const SocketEvent&) { seenInside = tournament().entered() && tournament().joined(); });

    client.message(QStringLiteral("notification"), {QStringLiteral("tournament finished")});
    EXPECT_TRUE(seenInside);
    EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::LOBBY);
    EXPECT_EQ(tournament().status(), STournament::END);
    EXPECT_FALSE(tournament().entered());
    EXPECT_FALSE(tournament().joined());
}

TEST_F(Tournament, ResultsOpenTheirPopUpOncePerNoticeWithTheirData)
{
    const QJsonValue name = QStringLiteral("{\"en_US\":\"Cup\"}");
    // The two money parts, 2000 and 500.5, are added and cut to 2500. The next message repeats
    // notice 41, so it must not open a second pop-up.
    client.message(QStringLiteral("tournamentWin"), {41, 0, name, 0, 2000, 500.5, 3, 40});
    client.message(QStringLiteral("tournamentWin"), {41, 0, name, 0, 2000, 500, 3, 40});
    client.message(QStringLiteral("tournamentFinished"), {42, 0, name, 12, 40});
    client.advance(1s);
    ASSERT_EQ(popUps().length(), 2);
    auto* win = shown<TournamentWinStandIn>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->notificationId, 41);
    EXPECT_EQ(win->tournamentName, name.toString());
    EXPECT_EQ(win->money, 2500);
    EXPECT_EQ(win->place, 3);
    EXPECT_EQ(win->participantCount, 40);
    // The second result waits behind the first and shows once that one is closed and time has
    // moved on.
    win->close();
    client.advance(1s);
    auto* finished = shown<TournamentFinishedStandIn>();
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->place, 12);
    EXPECT_EQ(finished->participantCount, 40);
    // The repeated notice was acknowledged at once; the shown ones wait for their close.
    EXPECT_EQ(client.count("notificationReceived"), 1);
}

TEST_F(Tournament, TheTopSlotsTakeThePlayersOfTheTournamentsLeaderboard)
{
    std::vector<TournamentSlot::Held> rows;
    for (int place = 1; place <= 5; ++place) {
        // Places 2 and 5 have no player yet.
        auto player = place % 3 == 2 ? nullptr : std::make_shared<UserInfo>(place, QStringLiteral("p"));
        rows.push_back({std::make_shared<QObject>(), player});
    }
    // This function takes the place of the leaderboard as the source of rows. It answers for board
    // 3 alone, so the slots must ask with the tournament's id.
    tournament().setTopRows([&](qint32 topId, int place) {
        return topId == 3 ? rows[std::size_t(place - 1)] : TournamentSlot::Held{};
    });
    announce(running(3, prizes({{5, 0}, {4, 0}})));
    // Places 1 and 3 have players, so their slots take the rows. Place 2 has none and falls back
    // to its prize; place 5 has neither and stays empty.
    EXPECT_EQ(tournament().acTop().at(0)->row(), rows[0].row);
    EXPECT_EQ(slotKind(1), TournamentSlot::Prize);
    EXPECT_EQ(tournament().acTop().at(2)->player(), rows[2].player);
    EXPECT_EQ(slotKind(4), TournamentSlot::Empty);
}

} // namespace
