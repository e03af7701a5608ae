/*
 * Runs the real tournament pop-up in the pop-up queue and checks its fee, its labels, the calls
 * its buttons send and the ways it closes. The server's side is played by messages and by
 * hand-made answers, while the tournament record keeps whether the player has joined or entered.
 * Closing the pop-up as a joined player normally leaves the tournament; closing with the end
 * button or removal by class does not. What comes next in the queue is seen after the clock has
 * been advanced.
 */
#include "screens/tournament/GroupTournament.h"
#include "core/records/SLobby.h"
#include "services/tournament/TournamentFixture.h"

namespace {

/// Long enough for the queue to show the next pop-up after a removal.
constexpr auto showWait = 300ms;

/// The real pop-up over a running tournament of id 3.
class TournamentPopUp : public TournamentTest {
protected:
    TournamentPopUp() { announce(running(3, prizes({{900, 1}, {500, 1}}))); }

    GroupTournament& open()
    {
        auto popUp = std::make_shared<GroupTournament>();
        // Held here too, so that a closed one can still be asked how it ended.
        opened.push_back(popUp);
        popUps().push(popUp);
        // Briefly: a long silence of the server would count as a lost link.
        client.advance(showWait);
        client.clearSent();
        // The reference stays valid after closing, because the list above shares ownership. When
        // that list grows, its pointers move but the pop-ups do not.
        return *popUp;
    }
    void join(bool entered = false)
    {
        account(3, 900, 1);
        tournament().setEntered(entered);
    }
    std::vector<std::shared_ptr<GroupTournament>> opened;
};

TEST_F(TournamentPopUp, TheFeeRisesWithEachEntryUnlessThePlayerIsVip)
{
    struct Case {
        int startMoney;
        double rise;
        int entries;
        bool vip;
        int fee;
    };
    // The fee is the start money times one plus the rise for each entry: 500 * (1 + 0.5 * 3) =
    // 1250. A VIP pays the plain 500, and 10 * 1.25 = 12.5 is rounded to 13.
    const Case cases[] = {{500, 0.5, 3, false, 1250}, {500, 0.5, 3, true, 500}, {10, 0.25, 1, false, 13},
        {10, 0.25, 2, false, 15}, {500, 0.5, 0, false, 500}};
    for (const Case& c : cases)
        EXPECT_EQ(GroupTournament::entryFee(c.startMoney, c.rise, c.entries, c.vip), c.fee) << c.entries;
}

TEST_F(TournamentPopUp, JoinShowsTheFeeUntilTheEntryHoldsChips)
{
    // The second figure is the chips held in the entry. With 0 the button names the fee, and with
    // the 900 set below it names that amount.
    account(3, 0, 2);
    GroupTournament& popUp = open();
    EXPECT_EQ(popUp.startMoney(), "1000");
    EXPECT_EQ(popUp.joinText(), "Fee 1000");
    // A tournament read while open brings the label up to date.
    account(3, 900, 2);
    announce(running(3));
    EXPECT_EQ(popUp.joinText(), "Money 900");
}

TEST_F(TournamentPopUp, EachButtonSendsOnlyWhatTheStateAllows)
{
    struct Case {
        const char* press;
        bool joined;
        bool entered;
        const char* sent;
    };
    // Joining needs a player who has not joined, and playing needs one who has joined but not
    // entered. Closing and Escape tell the server only if the player has joined, while the end
    // button stays silent even then.
    const Case cases[] = {
        {"join", false, false, "joinTournament"},
        {"join", true, false, nullptr},
        {"play", true, false, "enterTournament"},
        {"play", true, true, nullptr},
        {"play", false, false, nullptr},
        {"close", true, false, "leaveTournament"},
        {"close", false, false, nullptr},
        {"escape", true, true, "leaveTournament"},
        {"end", true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + (c.joined ? " joined" : "") + (c.entered ? " entered" : ""));
        GroupTournament& popUp = open();
        // The flags change after opening and without a message, so the pop-up has to read the
        // record at the moment of the press.
        tournament().setJoined(c.joined);
        tournament().setEntered(c.entered);
        const QString press = QString::fromLatin1(c.press);
        if (press == "join")
            popUp.onClickJoin();
        else if (press == "play")
            popUp.onClickPlay();
        else if (press == "close")
            popUp.onClickClose();
        else if (press == "escape")
            popUp.key(GroupTournament::escapeKey);
        else
            popUp.onClickEnd();
        const std::vector<SentCall> sent = client.sent();
        // A null name means that the press must send nothing at all.
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].method, c.sent);
            // Leaving carries no parameters; the other calls carry the tournament's id, 3.
            EXPECT_EQ(
                sent[0].params, c.sent == QLatin1String("leaveTournament") ? QJsonArray{} : QJsonArray{3});
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // The button goes dead after a press even when nothing was sent, as in the case of a
        // player who has already joined.
        if (press == "join") {
            EXPECT_FALSE(popUp.joinEnabled());
        }
        if (press == "play") {
            EXPECT_FALSE(popUp.playEnabled());
        }
        const bool closes = press == "close" || press == "escape" || press == "end";
        EXPECT_EQ(popUp.closed(), closes);
        // Four of the cases leave the pop-up open, so the queue is emptied before the next one.
        popUps().removeAll(true);
        client.advance(showWait);
    }
}

TEST_F(TournamentPopUp, EnterKeyDoesNothing)
{
    GroupTournament& popUp = open();
    popUp.key(GroupTournament::enterKey);
    EXPECT_TRUE(client.sent().empty());
    EXPECT_FALSE(popUp.closed());
}

TEST_F(TournamentPopUp, RepliesWhileOpenCloseItOrBringBackTheButtons)
{
    {
        GroupTournament& popUp = open();
        popUp.onClickJoin();
        // A refused joining closes the pop-up, whereas a refused entering, further down, leaves it
        // open for another try.
        client.refuse(client.last("joinTournament"), 500);
        EXPECT_TRUE(popUp.closed());
    }
    {
        GroupTournament& popUp = open();
        popUp.onClickJoin();
        client.reply(client.last("joinTournament"), true);
        EXPECT_TRUE(popUp.joinEnabled());
        // This press sends a call only because the accepted answer has marked the player as
        // joined.
        popUp.onClickPlay();
        client.refuse(client.last("enterTournament"), 500);
        EXPECT_FALSE(popUp.closed());
        EXPECT_TRUE(popUp.playEnabled());
        popUp.onClickPlay();
        client.reply(client.last("enterTournament"), true);
        EXPECT_TRUE(popUp.closed());
        client.advance(1s);
        EXPECT_NE(shown<RoomsStandIn>(), nullptr);
        EXPECT_TRUE(tournament().entered());
    }
}

TEST_F(TournamentPopUp, AnyNoticeLeavesAJoinedPlayersTournamentBeforeItEnds)
{
    join();
    GroupTournament& popUp = open();
    client.message(QStringLiteral("notification"), {QStringLiteral("tournament finished")});
    EXPECT_TRUE(popUp.closed());
    EXPECT_EQ(client.count("leaveTournament"), 1);
    EXPECT_FALSE(tournament().joined());
}

TEST_F(TournamentPopUp, AWinWhileOpenShowsTheWinNext)
{
    join();
    GroupTournament& popUp = open();
    // The win has to wait for this pop-up to close, so it is looked for only after the clock has
    // moved on.
    client.message(QStringLiteral("tournamentWin"), {51, 0, "", 0, 100, 0, 1, 10});
    EXPECT_TRUE(popUp.closed());
    EXPECT_EQ(client.count("leaveTournament"), 1);
    client.advance(1s);
    EXPECT_NE(shown<TournamentWinStandIn>(), nullptr);
}

TEST_F(TournamentPopUp, APictureWithoutAPlayerClosesAndOpensNothing)
{
    // The pop-up is taken away by its class, so the registry has to name the very class that
    // open() puts up.
    CC::getInstance().GroupTournament = PopUpClass::of<GroupTournament>();
    join();
    GroupTournament& popUp = open();
    popUp.onClickAvatar(0);
    EXPECT_TRUE(popUp.closed());
    // Taken away by class: the entry is kept.
    EXPECT_EQ(client.count("leaveTournament"), 0);
    client.advance(1s);
    EXPECT_EQ(popUps().length(), 0);
}

TEST_F(TournamentPopUp, TheCountdownShowsDaysUntilLessThanADayIsLeft)
{
    QJsonObject t = running(3);
    // The end is 1 day, 2 hours, 5 minutes and 30 seconds away. The spare seconds keep the short
    // wait in open() from turning 5 minutes into 4.
    t["endTime"] = dateIn(86'400'000 + 2 * 3'600'000 + 5 * 60'000 + 30'000);
    announce(t);
    GroupTournament& popUp = open();
    EXPECT_EQ(popUp.countdown()->cells(), (QStringList{"1", "day", "2", "hours", "5", "minutes"}));
    // Taking 2 hours and 6 minutes off leaves about 23 hours, 59 minutes and 30 seconds. With less
    // than a day left, the cells drop the days and show seconds.
    client.advance(std::chrono::milliseconds(2 * 3'600'000 + 6 * 60'000));
    EXPECT_EQ(popUp.countdown()->cells(), (QStringList{"23", "hours", "59", "minutes", "30", "seconds"}));
    EXPECT_EQ(popUp.countdown()->textTimeDays(), "0");
}

} // namespace
