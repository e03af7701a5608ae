#include "services/duels/DuelsFixture.h"

#include "core/popups/MessageBox.h"

namespace {

using Duels = DuelsTest;
using namespace std::chrono_literals;

// Refusal, toast and request are checked separately because they combine: at the own table a
// challenge is refused and still leaves a toast, while in a game it is refused without one.
TEST_F(Duels, AnIncomingChallengeIsRefusedShownAsAToastOrOpenedByWhereThePlayerIs)
{
    enum class Setting { InGame, AtOwnTable, TournamentOnScreen, TournamentWaiting, NoteOnScreen, Idle };
    struct Case {
        const char* name;
        Setting setting;
        bool refused;
        bool toast;
        bool request;
    };
    const Case cases[] = {
        {"in a game", Setting::InGame, true, false, false},
        {"at the own table", Setting::AtOwnTable, true, true, false},
        {"tournament on screen", Setting::TournamentOnScreen, true, true, false},
        {"tournament behind another pop-up", Setting::TournamentWaiting, false, true, false},
        {"a refusal note on screen", Setting::NoteOnScreen, false, true, false},
        {"idle in the lobby", Setting::Idle, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Queue, toasts, game state and table state are all put back, as each of them can decide
        // the next case.
        popUps().removeAll();
        toasts().removeAll();
        SGlobal::getInstance().setState(SGlobal::LOBBY);
        tables().setState(STables::NO);
        switch (c.setting) {
        case Setting::InGame:
            SGlobal::getInstance().setState(SGlobal::GAME);
            break;
        case Setting::AtOwnTable:
            tables().setState(STables::CREATED);
            break;
        case Setting::TournamentOnScreen:
            popUps().push(CC::getInstance().GroupTournament.make());
            break;
        case Setting::TournamentWaiting:
            // The shop is pushed first and takes the screen, so the tournament waits behind it. In
            // that position it no longer causes a refusal.
            popUps().push(std::make_shared<ShopStandIn>());
            popUps().push(CC::getInstance().GroupTournament.make());
            break;
        case Setting::NoteOnScreen:
            popUps().push(std::make_shared<RefuseStandIn>());
            break;
        case Setting::Idle:
            break;
        }
        // Lets the queue's pause after a removal run out, so that the pop-up pushed above is up
        // when the challenge comes. Clearing the sent messages then leaves the refusal as the only
        // one to find.
        client.advance(SPopUps::nextAfterRemoval);
        client.clearSent();

        challenge(500);
        // The whole list is compared, so a second refusal or an extra parameter fails as well.
        EXPECT_EQ(sentParams("refuseGameRequest"),
            c.refused ? std::vector<QJsonArray>{{challengerUid}} : std::vector<QJsonArray>{});
        EXPECT_EQ(toast() != nullptr, c.toast);
        EXPECT_EQ(popUps().hasClass(CC::getInstance().GroupDuelRequest), c.request);
    }
}

TEST_F(Duels, TheRequestPopUpCarriesTheChallengerAsAnOnlineRecord)
{
    // Name and picture are both empty here, so the record has to fill in a guest's, the name being
    // derived from the uid.
    challenge(2000, QString());
    auto* request = shownAfterStep<RequestStandIn>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->bet, 2000);
    EXPECT_EQ(request->user->uid(), challengerUid);
    EXPECT_EQ(request->user->name(), UserInfoKobb::getGuestNameFromId(challengerUid)) << "no name: a guest's";
    EXPECT_FALSE(request->user->photo().isEmpty()) << "no picture: a guest's";
    EXPECT_TRUE(request->user->online());
}

TEST_F(Duels, AChallengeWithoutParamsSendsAndShowsNothing)
{
    // Sent as a raw object, because the params member has to be absent and not just an empty list.
    client.send(QJsonObject{{"method", "gameRequested"}});
    EXPECT_EQ(client.sent().size(), 0u);
    EXPECT_EQ(toast(), nullptr);
    EXPECT_EQ(popUps().length(), 0);
}

TEST_F(Duels, TheToastShowsTheStakeShortAndStaysUntilTapped)
{
    // At the own table a challenge becomes a toast and not a request pop-up, which is what this
    // test needs.
    tables().setState(STables::CREATED);
    // Below a thousand the stake is written out; 5000 shortens to 5K and 1000000 to 1M.
    const std::pair<int, const char*> labels[] = {{500, "500"}, {5000, "5K"}, {1000000, "1M"}};
    for (const auto& [bet, label] : labels) {
        challenge(bet);
        GroupPopUpSmall* shown = toast();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->label(), label);
        EXPECT_EQ(shown->sound(), SDuels::duelSound);
        EXPECT_EQ(shown->timeToClose(), 0);
    }
    EXPECT_EQ(toasts().length(), 1) << "a newer challenge takes the older toast's place";
}

TEST_F(Duels, ATapOnTheToastClosesTheModalPopUpsAndOpensThatChallenge)
{
    auto note = std::make_shared<RefuseStandIn>();
    popUps().push(note);
    auto waiting = std::make_shared<ShopStandIn>();
    // Waits behind the note, so the tap has to close both the pop-up on screen and a queued one.
    popUps().push(waiting);
    client.advance(SPopUps::nextAfterRemoval);
    challenge(3000);
    GroupPopUpSmall* shown = toast();
    ASSERT_NE(shown, nullptr);

    shown->tap();
    EXPECT_EQ(toasts().length(), 0);
    // The test holds its own shared pointers, so the counters can be read after the queue has let
    // the pop-ups go.
    EXPECT_EQ(note->closes, 1);
    EXPECT_EQ(waiting->closes, 1);
    auto* request = shownAfterStep<RequestStandIn>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->bet, 3000);
    EXPECT_EQ(request->user->uid(), challengerUid);
    // The challenge came while a refusal note was on screen, which gives a toast without a
    // refusal, and the tap must not send one either.
    EXPECT_EQ(client.count("refuseGameRequest"), 0);
}

TEST_F(Duels, AnAcceptanceTooLateBecomesANoteWithoutStakeAndAnyOtherErrorTheShop)
{
    struct Case {
        int code;
        bool note;
    };
    // 213 and 217 close the request and bring the note; 201 and 500 leave the request unclosed and
    // bring the message box.
    for (const Case c : {Case{213, true}, Case{217, true}, Case{201, false}, Case{500, false}}) {
        SCOPED_TRACE(c.code);
        popUps().removeAll();
        challenge(800);
        auto* request = shownAfterStep<RequestStandIn>();
        ASSERT_NE(request, nullptr);
        // The map describes the other player. The refusal below is given just the call and a code,
        // yet the note must name Desmond.
        link().call(QStringLiteral("acceptGameRequest"), {challengerUid}, false,
            QVariantMap{{"id", challengerUid}, {"name", "Desmond"}, {"avatarUrl", ""}});
        client.refuse(client.last("acceptGameRequest"), c.code);

        EXPECT_EQ(request->closes, c.note ? 1 : 0);
        PopUp* next = onScreen();
        if (c.note) {
            auto* note = qobject_cast<RefuseStandIn*>(next);
            ASSERT_NE(note, nullptr);
            // The stake was 800, but a note about a late acceptance carries none.
            EXPECT_EQ(note->bet, 0);
            EXPECT_EQ(note->user->name(), "Desmond");
            client.advance(SDuels::refuseRemoval);
            EXPECT_FALSE(popUps().hasClass(CC::getInstance().GroupDuelRefuse)) << "gone 4 s later";
        } else {
            // The class is looked up by its meta-object; the second member stays empty, as nothing
            // is made from it here.
            EXPECT_TRUE(popUps().hasClass(PopUpClass{&MessageBox::staticMetaObject, {}}))
                << "the not-enough-chips message";
            EXPECT_FALSE(popUps().hasClass(CC::getInstance().GroupDuelRefuse));
        }
    }
}

TEST_F(Duels, ARefusedChallengeBecomesANoteUnlessThePlayerIsBusy)
{
    struct Case {
        const char* name;
        bool inGame;
        bool refusedByServer;
        bool note;
    };
    const Case cases[] = {
        {"the other player refused", false, false, true},
        {"the server refused the challenge", false, true, true},
        {"refused while in a game", true, false, false},
        {"server refusal while in a game", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popUps().removeAll();
        SGlobal::getInstance().setState(c.inGame ? SGlobal::GAME : SGlobal::LOBBY);
        if (c.refusedByServer) {
            // The failed call has to yield the same note as the message in the other branch: uid
            // 12 and stake 4000 as in the parameters, the name as in the map.
            link().call(QStringLiteral("requestGame"), {12, 4000}, false,
                QVariantMap{{"id", 12}, {"name", "Nana Rosa"}, {"avatarUrl", ""}});
            // The same code 201 that brings the message box for an acceptance brings a note for a
            // challenge: the call decides, not the code alone.
            client.refuse(client.last("requestGame"), 201);
        } else {
            client.message("gameRequestRefused", {12, "Nana Rosa", "", 4000});
        }
        auto* note = shownAfterStep<RefuseStandIn>();
        EXPECT_EQ(note != nullptr, c.note);
        if (note) {
            EXPECT_EQ(note->bet, 4000);
            EXPECT_EQ(note->user->uid(), 12);
            EXPECT_EQ(note->user->name(), "Nana Rosa");
        }
    }
}

TEST_F(Duels, EachDuelEventPutsOffTheRemovalOfTheNotes)
{
    // The note would go at 4 s. The cancellation at 3 s starts the wait again, so the note is
    // still there at 3 + 3 = 6 s and gone at 7 s.
    client.message("gameRequestRefused", {12, "Nana Rosa", "", 100});
    client.advance(3s);
    client.message("gameRequestCanceled");
    client.advance(SDuels::refuseRemoval - 1s);
    EXPECT_TRUE(popUps().hasClass(CC::getInstance().GroupDuelRefuse)) << "at 6 s: 4 s from 3 s is not yet";
    client.advance(1s);
    EXPECT_FALSE(popUps().hasClass(CC::getInstance().GroupDuelRefuse)) << "at 7 s";
}

} // namespace
