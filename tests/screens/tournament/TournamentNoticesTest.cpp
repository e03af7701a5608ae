/*
 * Drives the four tournament notices through the modal queue and checks what each way of closing
 * them sends, opens and plays. show() and win() push a notice and advance the clock by a second,
 * so that the queue can bring it up; the other helpers then read the result from the sent
 * messages, the queue and the recorded clips. The services are singletons and sent messages add up
 * within a test, so the loops clear the queue and use fresh ids where cases could mix.
 */
#include "screens/tournament/GroupBecomeLeader.h"
#include "screens/tournament/GroupNotLeader.h"
#include "screens/tournament/GroupTournamentFinished.h"
#include "screens/tournament/GroupTournamentWin.h"

#include "core/global/SGlobal.h"
#include "core/popups/PopUpsFixture.h"
#include "core/popups/UserInfoPopUp.h"
#include "core/records/SLobby.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"
#include "screens/shell/GroupMain.h"
#include "screens/social/GPopUpLoginToFB.h"
#include "services/tops/SFriends.h"
#include "services/tops/STops.h"
#include "services/tournament/STournament.h"

#include <QRegularExpression>

/// A profile of the modal queue, which remembers whose it is.
class LeaderProfileStandIn : public UserInfoPopUp {
    Q_OBJECT
public:
    QString view() const override { return {}; }
    void setUserInfo(std::shared_ptr<UserInfo> user) override { shownUser = std::move(user); }
    std::shared_ptr<UserInfo> shownUser;
};

namespace {

class Notices : public PopUpsTest {
protected:
    Notices()
    {
        GroupMain::getInstance();
        SFriends::getInstance();
        CC::getInstance().GroupUserInfo = PopUpClass::of<LeaderProfileStandIn>();
        login();
        SGlobal::getInstance().setState(SGlobal::LOBBY);
    }

    template <class T> std::shared_ptr<T> show()
    {
        auto popUp = std::make_shared<T>();
        popUps().push(popUp);
        client.advance(1s);
        return popUp;
    }
    // The properties are set before the push, so the notice has its data by the time the queue
    // shows it.
    std::shared_ptr<GroupTournamentWin> win(qint32 id, qint32 place, qint32 participants, qint32 money)
    {
        auto popUp = std::make_shared<GroupTournamentWin>();
        popUp->setProperty("notificationId", id);
        popUp->setProperty("tournamentName", QStringLiteral("Spring Cup"));
        popUp->setProperty("place", place);
        popUp->setProperty("participantCount", participants);
        popUp->setProperty("money", money);
        popUps().push(popUp);
        client.advance(1s);
        return popUp;
    }
    // Compares the whole parameter list with [id], so a message with another id or with extra
    // parameters is not counted.
    int acknowledged(qint32 id) const
    {
        int n = 0;
        for (const QJsonArray& params : sentParams(QStringLiteral("notificationReceived")))
            n += params == QJsonArray{id};
        return n;
    }
    /// Before the social login a post offers the login instead.
    bool posted() { return popUps().hasClass(PopUpClass::of<GPopUpLoginToFB>()); }
    // Tells presence and not a number: two queued tournament pop-ups would still give 1. The int
    // is there to be compared with Case::reopened.
    int tournamentPopUps() { return popUps().hasClass(CC::getInstance().GroupTournament) ? 1 : 0; }
    /// No word of the text still begins with the placeholder mark.
    static bool filledIn(const QString& text)
    {
        // The mark counts when a letter follows it, so a lone underscore or one before a digit
        // passes.
        return !text.contains(QRegularExpression(QStringLiteral("_[a-zA-Z]")));
    }
};

TEST_F(Notices, TheWinIsAcknowledgedOnceHoweverItCloses)
{
    struct Case {
        const char* how;
        std::function<void(GroupTournamentWin&)> close;
        bool posts;
    };
    const Case cases[] = {
        {"OK", [](GroupTournamentWin& p) { p.onClickOk(); }, true},
        {"Enter", [](GroupTournamentWin& p) { p.key(TournamentNotice::enterKey); }, true},
        {"close button", [](GroupTournamentWin& p) { p.onClickClose(); }, false},
        {"Escape", [](GroupTournamentWin& p) { p.key(TournamentNotice::escapeKey); }, false},
    };
    // The cases run with the ids 101 to 104. Sent messages are not cleared between them, so a
    // distinct id keeps each count to its own case.
    qint32 id = 100;
    for (const Case& c : cases) {
        popUps().removeAll();
        auto popUp = win(++id, 3, 40, 2500);
        EXPECT_EQ(popUps().selectedItem(), popUp) << c.how;
        c.close(*popUp);
        // The notice has been closed by the case already; removing its class and closing it again
        // must not send a second acknowledgement.
        popUps().removeByClass(PopUpClass::of<GroupTournamentWin>());
        popUp->close();
        EXPECT_EQ(acknowledged(id), 1) << c.how;
        EXPECT_EQ(posted(), c.posts) << c.how;
    }
    // Id 0 must send nothing, so the total stays at the four messages of the loop.
    auto none = win(0, 1, 2, 10);
    none->onClickClose();
    EXPECT_EQ(sentParams(QStringLiteral("notificationReceived")).size(), 4U) << "id 0 is no notification";
}

TEST_F(Notices, TheWinSoundsUnlessEffectsAreOff)
{
    // The count runs on through the test, so the muted second win must leave it at 1.
    auto clipsNow = [this] { return clips().count("win"); };
    win(7, 1, 2, 10);
    EXPECT_EQ(clipsNow(), 1);
    popUps().removeAll();
    SSounds::getInstance().setDisabled(true);
    win(8, 1, 2, 10);
    EXPECT_EQ(clipsNow(), 1);
}

TEST_F(Notices, TextsAndPostsFillEveryPlaceholder)
{
    SLocals& texts = SLocals::getInstance();
    // Some placeholders begin like others: if _num were filled first, _numParticipants would
    // become "2500Participants". The expected text holds only when the longer one is matched as a
    // whole.
    texts.texts()->insert(QStringLiteral("socialPostWinTournament"),
        QStringLiteral("_name: place _place of _numParticipants _participants, _num _chips in _gameName"));
    auto popUp = win(9, 1, 10, 2500);
    // The post's number is 2 × 10 − 1 = 19, not the 10 participants that were set.
    EXPECT_EQ(
        popUp->postMessage(), QStringLiteral("Spring Cup: place 1 of 19 participants, 2500 chips in Tesselo"))
        << "twice the participants less the place";
    for (const QString& text : {popUp->title(), popUp->text(), popUp->text2()})
        EXPECT_TRUE(filledIn(text)) << text.toStdString();
    // The beaten are counted differently from the post's number: participants less place, 10 − 1 =
    // 9.
    EXPECT_EQ(popUp->text2(), QStringLiteral("You won 2500 chips, took place 1 and beat 9 participants"));

    auto finished = std::make_shared<GroupTournamentFinished>();
    // A name that looks like a placeholder must survive, so the filled-in name may not be searched
    // again. The numbers also give 5 − 4 = 1 beaten, which needs the singular "participant".
    finished->setProperty("tournamentName", QStringLiteral("_place"));
    finished->setProperty("place", 4);
    finished->setProperty("participantCount", 5);
    EXPECT_EQ(finished->text(),
        QStringLiteral("The tournament _place is over. You took place 4 and beat 1 participant"))
        << "a name is shown as it is";
    // The name itself would match the placeholder pattern, so it is cut out before the check.
    EXPECT_TRUE(filledIn(finished->postMessage().remove(QStringLiteral("_place"))));
    // These two are never pushed: their texts have to be complete without the queue showing them.
    const GroupBecomeLeader becomeLeader;
    const GroupNotLeader notLeader;
    for (const TournamentNotice* leader : {static_cast<const TournamentNotice*>(&becomeLeader),
             static_cast<const TournamentNotice*>(&notLeader)}) {
        for (const QString& text : {leader->title(), leader->text(), leader->text2(), leader->text3()})
            EXPECT_TRUE(filledIn(text)) << text.toStdString();
    }
}

TEST_F(Notices, TheFinishedEnterPostsBeforeItCloses)
{
    auto popUp = std::make_shared<GroupTournamentFinished>();
    popUp->setProperty("notificationId", 33);
    popUps().push(popUp);
    client.advance(1s);
    // One key press has to do three things: acknowledge the notice, offer the post and play a
    // single click.
    popUp->key(TournamentNotice::enterKey);
    EXPECT_EQ(acknowledged(33), 1);
    EXPECT_TRUE(posted());
    EXPECT_EQ(clips().count("click"), 1);
}

TEST_F(Notices, LeaderPopUpsLeadBackToTheTournamentInTheLobbyOnly)
{
    // Gives the service a current tournament for the notices to lead back to.
    STournament::getInstance().setId(12);
    struct Case {
        const char* what;
        bool becomeLeader;
        std::function<void(TournamentNotice&)> act;
        int state;
        int reopened;
        bool posts;
    };
    const Case cases[] = {
        {"become leader, OK", true, [](TournamentNotice& p) { p.onClickOk(); }, SGlobal::LOBBY, 1, true},
        {"become leader, Escape", true, [](TournamentNotice& p) { p.key(TournamentNotice::escapeKey); },
            SGlobal::LOBBY, 1, false},
        {"become leader, OK in a match", true, [](TournamentNotice& p) { p.onClickOk(); }, SGlobal::GAME, 0,
            true},
        {"not leader, OK", false, [](TournamentNotice& p) { p.onClickOk(); }, SGlobal::LOBBY, 1, false},
        {"not leader, Escape", false, [](TournamentNotice& p) { p.key(TournamentNotice::escapeKey); },
            SGlobal::LOBBY, 0, false},
        {"not leader, Enter", false, [](TournamentNotice& p) { p.key(TournamentNotice::enterKey); },
            SGlobal::LOBBY, 0, false},
        {"not leader, a leader's picture", false, [](TournamentNotice& p) { p.onClickAvatar(1); },
            SGlobal::LOBBY, 0, false},
    };
    for (const Case& c : cases) {
        // Removes the tournament and login pop-ups that the case before may have left, which
        // hasClass() would otherwise find again.
        popUps().removeAll();
        SGlobal::getInstance().setState(c.state);
        std::shared_ptr<TournamentNotice> popUp;
        if (c.becomeLeader)
            popUp = show<GroupBecomeLeader>();
        else
            popUp = show<GroupNotLeader>();
        c.act(*popUp);
        EXPECT_EQ(tournamentPopUps(), c.reopened) << c.what;
        EXPECT_EQ(posted(), c.posts) << c.what;
        // Enter on the not-leader notice is the one case that leaves it open. The row is
        // recognised by its label, so rewording that label changes what is expected here;
        // std::string makes this a comparison of contents and not of pointers.
        EXPECT_EQ(popUp->closed(), std::string(c.what) != "not leader, Enter") << c.what;
    }
}

TEST_F(Notices, ALeadersPictureOpensTheLeaderOfThatMoment)
{
    STournament::getInstance().setId(12);
    // The list is for tournament 12, the id set above, and arrives before the notice is made. It
    // has one leader, so the first place is filled and the second stays null.
    client.message(QStringLiteral("setTop"),
        {12, QJsonObject{{"id", 501}, {"name", "Nana"}, {"money", 90}, {"place", 1}}});
    auto popUp = show<GroupBecomeLeader>();
    ASSERT_TRUE(popUp->leader1());
    EXPECT_EQ(popUp->leader1()->name(), QStringLiteral("Nana"));
    EXPECT_FALSE(popUp->leader2());
    // The click opens the profile and also queues the tournament as the way back.
    popUp->onClickAvatar(1);
    EXPECT_TRUE(popUps().hasClass(PopUpClass::of<LeaderProfileStandIn>()));
    EXPECT_EQ(tournamentPopUps(), 1);

    popUps().removeAll();
    auto again = show<GroupNotLeader>();
    again->onClickAvatar(2);
    EXPECT_EQ(popUps().length(), 0) << "nobody at place 2, and no way back";
    EXPECT_TRUE(again->closed());
}

} // namespace

#include "TournamentNoticesTest.moc"
