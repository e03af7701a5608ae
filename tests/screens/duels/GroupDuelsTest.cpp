/*
 * Plays group duel challenges through their pop-ups: choosing a stake, inviting, waiting,
 * accepting or refusing, and the notes that follow. open() pushes a pop-up directly, while
 * onScreenAs() fetches the one the queue has brought up, which is how a test follows the hand-over
 * from one pop-up to the next. The client takes the server's part: reply(), refuse() and message()
 * feed answers in, and last(), count() and sentParams() show what was sent.
 */
#include "screens/duels/DuelPopUpsFixture.h"

#include "core/popups/MessageBox.h"
#include "core/texts/SLocals.h"

namespace {

using DuelPopUps = DuelPopUpsTest;
using namespace std::chrono_literals;

const PopUpClass messageBox{&MessageBox::staticMetaObject, {}};

TEST_F(DuelPopUps, TheStakeStepsFrom100To1MillionAndStopsAtBothEnds)
{
    auto invite = open<GroupDuelInvite>();
    EXPECT_EQ(invite->bet(), 100);
    // One to five times 100, 1000, 10000 and 100000, then a million: 21 stakes. Other tests choose
    // by index, where 2 is 300 and 9 is 5000.
    const std::vector<int> expected{100, 200, 300, 400, 500, 1000, 2000, 3000, 4000, 5000, 10000, 20000,
        30000, 40000, 50000, 100000, 200000, 300000, 400000, 500000, 1000000};
    EXPECT_EQ(GroupDuelInvite::acBets(), expected);
    EXPECT_EQ(invite->acBetsLabels().last(), "1M");
    invite->setSelectedIndex(-1);
    EXPECT_EQ(invite->bet(), 100);
    // One past the last index, 20. The selection jumps from the first stake to the last, so a
    // value out of range is clamped and not ignored.
    invite->setSelectedIndex(21);
    EXPECT_EQ(invite->bet(), 1000000);
}

TEST_F(DuelPopUps, InviteSendsTheChallengeWhenTheChipsCoverTheStake)
{
    struct Case {
        int chips;
        bool sent;
    };
    // Index 9 is a stake of 5000: exactly enough chips may play, one chip fewer may not.
    for (const Case c : {Case{5000, true}, Case{4999, false}}) {
        SCOPED_TRACE(c.chips);
        popUps().removeAll();
        // Without this the request sent in the first case would still be counted in the second.
        client.clearSent();
        auto invite = invited(9, c.chips);
        // invited() has already called invite(), so Enter is a second attempt. It must not send
        // the challenge again while the first awaits its reply.
        invite->key(DuelPopUp::enterKey);
        if (c.sent) {
            EXPECT_EQ(sentParams("requestGame"), std::vector<QJsonArray>({{otherUid, 5000}})) << "once";
            // The pending call is looked up by the id of the request sent, and carries the other
            // player's id and name along with it.
            const QVariantMap held = link()
                                         .calls()
                                         .getByName(QString::number(client.last("requestGame").id))
                                         ->customParams.toMap();
            EXPECT_EQ(held.value("id").toDouble(), otherUid);
            EXPECT_EQ(held.value("name").toString(), "Nana Rosa");
            EXPECT_FALSE(invite->buttonsEnabled());
            invite->onClickClose();
            EXPECT_FALSE(invite->closed()) << "closing waits for the reply";
        } else {
            EXPECT_EQ(client.count("requestGame"), 0);
            EXPECT_TRUE(invite->closed());
            EXPECT_NE(qobject_cast<MessageBox*>(onScreen()), nullptr) << "the not-enough-chips message";
        }
    }
}

TEST_F(DuelPopUps, AGoodReplyHandsOverToTheWaitAndABadOneToTheNote)
{
    auto invite = invited(2, 10000);
    client.reply(client.last("requestGame"), true);
    EXPECT_TRUE(invite->closed());
    auto waiting = onScreenAs<GroupDuelWaiting>();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->bet(), 300);
    EXPECT_EQ(waiting->userInfo()->uid(), otherUid);
    EXPECT_TRUE(waiting->userInfo()->online());

    // Clears the waiting pop-up left by the first half, which would otherwise still hold the
    // screen.
    popUps().removeAll();
    invite = invited(2, 10000);
    client.refuse(client.last("requestGame"), 217);
    EXPECT_TRUE(invite->closed());
    auto note = onScreenAs<GroupDuelRefuse>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->bet(), 300);
}

// Five endings come from this side or from the other player going offline, and each must send one
// cancelGameRequest. The last two are the server's answer to the challenge, after which there is
// nothing left to withdraw and none may be sent.
TEST_F(DuelPopUps, TheWaitWithdrawsTheChallengeUnlessTheAnswerCame)
{
    struct Case {
        const char* name;
        std::function<void(TestClient&, GroupDuelWaiting&)> end;
        int cancels;
    };
    const Case cases[] = {
        {"cancel", [](auto&, GroupDuelWaiting& w) { w.onClickCancel(); }, 1},
        {"escape", [](auto&, GroupDuelWaiting& w) { w.key(DuelPopUp::escapeKey); }, 1},
        {"enter", [](auto&, GroupDuelWaiting& w) { w.key(DuelPopUp::enterKey); }, 1},
        {"avatar", [](auto&, GroupDuelWaiting& w) { w.onClickAvatar(); }, 1},
        {"offline", [](auto&, GroupDuelWaiting& w) { w.userInfo()->setOnline(false); }, 1},
        {"refused",
            [](TestClient& server, auto&) {
                server.message("gameRequestRefused", {12, "", "", 300});
            },
            0},
        {"started", [](TestClient& server, auto&) { server.message("startGame", {QJsonObject{}}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popUps().removeAll();
        SGlobal::getInstance().setState(SGlobal::LOBBY);
        auto user = other();
        // Online first, so that going offline in the "offline" case is a real change.
        user->setOnline(true);
        auto waiting = open<GroupDuelWaiting>(300, user);
        waiting->addEventListeners();
        client.clearSent();
        c.end(client, *waiting);
        EXPECT_TRUE(waiting->closed());
        // Closing a pop-up that is already closed must not withdraw the challenge a second time.
        waiting->close();
        EXPECT_EQ(client.count("cancelGameRequest"), c.cancels);
    }
}

TEST_F(DuelPopUps, AcceptingChecksTheChipsAndThenWaitsForTheReply)
{
    // One chip short of the stake of 800; the second half has exactly enough.
    own().setMoney(799);
    challenge(800);
    auto request = onScreenAs<GroupDuelRequest>();
    ASSERT_NE(request, nullptr);
    request->accept();
    EXPECT_TRUE(request->closed());
    EXPECT_EQ(client.count("acceptGameRequest"), 0);
    EXPECT_NE(qobject_cast<MessageBox*>(onScreen()), nullptr);

    popUps().removeAll();
    own().setMoney(800);
    challenge(800);
    request = onScreenAs<GroupDuelRequest>();
    ASSERT_NE(request, nullptr);
    request->key(DuelPopUp::enterKey);
    EXPECT_EQ(sentParams("acceptGameRequest"), std::vector<QJsonArray>({{challengerUid}}));
    EXPECT_FALSE(request->buttonsEnabled());
    // Both ways of refusing are tried while the acceptance is on its way. If either got through,
    // the server would receive an acceptance and a refusal for the same challenge.
    request->key(DuelPopUp::escapeKey);
    request->refuse();
    EXPECT_EQ(client.count("refuseGameRequest"), 0) << "no refusal after Play";
    EXPECT_FALSE(request->closed());
    client.reply(client.last("acceptGameRequest"), true);
    EXPECT_TRUE(request->closed());
}

// Three ways to leave a request. Escape refuses it. Changing the bet also refuses it, then opens
// an invite to the same player that starts at 100 and not at the 2000 of the challenge. Clicking
// the avatar closes the pop-up and sends nothing.
TEST_F(DuelPopUps, ARequestIsRefusedChangedOrLeftPending)
{
    challenge(2000);
    auto request = onScreenAs<GroupDuelRequest>();
    ASSERT_NE(request, nullptr);
    request->key(DuelPopUp::escapeKey);
    EXPECT_EQ(sentParams("refuseGameRequest"), std::vector<QJsonArray>({{challengerUid}}));

    client.clearSent();
    challenge(2000);
    request = onScreenAs<GroupDuelRequest>();
    ASSERT_NE(request, nullptr);
    request->onClickButtonChangeBet();
    EXPECT_EQ(sentParams("refuseGameRequest"), std::vector<QJsonArray>({{challengerUid}}));
    auto invite = onScreenAs<GroupDuelInvite>();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->userInfo()->uid(), challengerUid);
    EXPECT_EQ(invite->bet(), 100);

    popUps().removeAll();
    client.clearSent();
    challenge(2000);
    request = onScreenAs<GroupDuelRequest>();
    ASSERT_NE(request, nullptr);
    request->onClickAvatar();
    EXPECT_TRUE(request->closed());
    EXPECT_TRUE(client.sent().empty()) << "the challenger keeps waiting";
}

TEST_F(DuelPopUps, AWithdrawalReplacesTheRequestOnScreenWithItsNote)
{
    challenge(5000);
    auto request = onScreenAs<GroupDuelRequest>();
    ASSERT_NE(request, nullptr);
    client.message("gameRequestCanceled", {99});
    EXPECT_TRUE(request->closed());
    auto note = onScreenAs<GroupDuelCanceled>();
    ASSERT_NE(note, nullptr);
    // The message carried no stake, so the 5000 has to be taken over from the request that the
    // note replaces.
    EXPECT_EQ(note->bet(), 5000);
    EXPECT_EQ(note->userInfo()->uid(), challengerUid);
    client.advance(10s);
    EXPECT_FALSE(note->closed()) << "it stays until closed";
    note->key(DuelPopUp::enterKey);
    EXPECT_TRUE(note->closed());
}

TEST_F(DuelPopUps, ARefusalNoteClosesItselfSixSecondsAfterItShows)
{
    // Holds the screen so that the refusal note has to wait in the queue, where it is removed
    // before it was ever shown.
    auto blocker = open<GroupDuelCanceled>(100);
    client.message("gameRequestRefused", {12, "Nana Rosa", "", 100});
    client.advance(SDuels::refuseRemoval + 2s);
    EXPECT_TRUE(popUps().hasClass(CC::getInstance().GroupDuelRefuse) == false) << "the service's removal";

    // Frees the screen, so that the next note shows as soon as it is pushed.
    blocker->key(DuelPopUp::escapeKey);
    auto note = open<GroupDuelRefuse>(100);
    // It showed as it was pushed, before the queue's step that open() waits out.
    client.advance(GroupDuelRefuse::selfClose - SPopUps::nextAfterRemoval - 1ms);
    EXPECT_FALSE(note->closed());
    // Completes selfClose to the millisecond, so the checks on either side pin the moment exactly.
    client.advance(1ms);
    EXPECT_TRUE(note->closed());
}

TEST_F(DuelPopUps, TextsFillTheirPlaceholdersOnceAndLeaveNamesAsTheyAre)
{
    // The name is made of the placeholders themselves. Filling them one after another would
    // replace parts of the inserted name as well; the expected text keeps it whole and writes the
    // stake as 5,000.
    auto request = open<GroupDuelRequest>(5000, other(QStringLiteral("_bet _chips")));
    const QString chips = SLocals::getInstance().suffix(QStringLiteral("chip"), 5000);
    EXPECT_EQ(request->text(), "_bet _chips invite you to a game, the game bet is 5,000 " + chips);

    popUps().removeAll();
    auto known = other();
    known->setMoney(25000);
    auto invite = open<GroupDuelInvite>(0, known);
    EXPECT_TRUE(invite->opponentChipsKnown());
    EXPECT_EQ(invite->opponentChips(),
        "Nana Rosa has 25,000 " + SLocals::getInstance().suffix(QStringLiteral("chip"), 25000));
    // setMoney() was not called on this record. Unknown chips must be told apart from a known
    // amount.
    auto unknown = open<GroupDuelInvite>(0, other());
    EXPECT_FALSE(unknown->opponentChipsKnown()) << "a record without chips";
}

} // namespace
