/*
 * Drives the leaderboard service with server messages and reads the boards back from its list. The
 * fixture's send puts the board id first and the row objects after it: setTop refills a board by
 * index or, with no rows, removes it, while updateTop touches the places its objects name. The
 * friends board needs no message, and its rows belong to SFriends. Tournament and lobby state
 * reach the boards through STournament and SGlobal, so several tests change those and then look at
 * the boards again.
 */
#include "TopsFixture.h"

#include "core/texts/SLocals.h"

namespace {

using Tops = TopsTest;

TEST_F(Tops, TheFriendsBoardComesFirstAndIsSelected)
{
    ASSERT_EQ(tops().acTops().count(), 1);
    const auto friendsTop = tops().acTops().at(0);
    EXPECT_EQ(friendsTop->id(), STops::FRIENDS_TOP_ID);
    EXPECT_EQ(tops().selectedTop(), friendsTop);
    EXPECT_EQ(friendsTop->name(), QStringLiteral("Friends"));
    // The two addresses are compared, so the board must expose the very list of the friends
    // service and not a copy that could fall behind.
    EXPECT_EQ(&friends().acItems(), &friendsTop->acItems());
    EXPECT_EQ(friends().acItems().count(), STops::LENGTH);
    EXPECT_EQ(friends().acItems().at(0)->place(), TopItem::NO_PLACE);
}

TEST_F(Tops, BoardsKeepTheOrderOfTheirFirstMessageAndComeBackAtTheEnd)
{
    send("setTop", 0, rows(3));
    send("updateTop", -7, {row(4, 2)});
    send("setTop", -2, rows(1));
    // Board 0 exists already, so this second message refills it and leaves it ahead of -7 and -2.
    send("setTop", 0, rows(2));
    auto ids = [this] {
        std::vector<qint32> out;
        for (const auto& top : tops().acTops())
            out.push_back(top->id());
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<qint32>{STops::FRIENDS_TOP_ID, 0, -7, -2}));

    // A setTop without rows removes board 0. An updateTop without rows for the unknown id 99 makes
    // no board.
    send("setTop", 0);
    send("updateTop", 99);
    EXPECT_EQ(ids(), (std::vector<qint32>{STops::FRIENDS_TOP_ID, -7, -2}));
    // The former position of board 0 is forgotten on removal, so it returns as the newest, behind
    // -2.
    send("setTop", 0, rows(1));
    EXPECT_EQ(ids(), (std::vector<qint32>{STops::FRIENDS_TOP_ID, -7, -2, 0}));
    EXPECT_EQ(tops().getTop(-7)->name(), QStringLiteral("ELO"));
    EXPECT_EQ(tops().getTop(0)->name(), QStringLiteral("Top 30"));
}

TEST_F(Tops, SetFillsRowsInOrderAsManyAsFit)
{
    struct Case {
        int objects;
        int filled;
    };
    // Both cases use the same board of 30 rows. With 35 objects the last five find no row; with 3
    // objects the rows from index 3 on keep their place number but have no player and a money of
    // -1.
    for (const Case c : {Case{3, 3}, Case{35, 30}}) {
        send("setTop", 0, rows(c.objects, 100));
        const auto& items = tops().getTop(0)->acItems();
        ASSERT_EQ(items.count(), STops::LENGTH);
        for (int i = 0; i < items.count(); ++i) {
            SCOPED_TRACE(testing::Message() << c.objects << " objects, row " << i);
            EXPECT_EQ(items.at(i)->place(), i + 1);
            EXPECT_EQ(items.at(i)->userInfo() != nullptr, i < c.filled);
            EXPECT_EQ(items.at(i)->money(), i < c.filled ? 100 : -1);
        }
    }
}

TEST_F(Tops, ARowGetsAPlayerOnlyWithAnIdAndAScore)
{
    QJsonObject noId = row(5, 2, 300);
    noId.remove("id");
    // In order: an id with a score of 0, a score with the id 0, a score without an id, and both.
    // The first three rows still take place and money from their objects but get no player.
    send("setTop", 0, {row(1, 1, 0), row(0, 3, 50), noId, row(9, 7, 40)});
    const auto& items = tops().getTop(0)->acItems();
    EXPECT_EQ(uids(items)[0], 0);
    EXPECT_EQ(items.at(0)->money(), 0);
    EXPECT_EQ(items.at(1)->place(), 3);
    EXPECT_EQ(items.at(1)->money(), 50);
    EXPECT_FALSE(items.at(2)->userInfo());
    EXPECT_EQ(items.at(2)->money(), 300);
    // A filled row carries the object's place, whatever its index.
    EXPECT_EQ(items.at(3)->place(), 7);
    ASSERT_TRUE(items.at(3)->userInfo());
    EXPECT_TRUE(items.at(3)->userInfo()->online());
}

TEST_F(Tops, UpdateFillsOnlyTheNamedPlacesAndMakesAMissingBoard)
{
    // Place 40 lies beyond the 30 rows, so that object is dropped while the one for place 4 is
    // still used.
    send("updateTop", -2, {row(4, 4), row(5, 40)});
    const auto top = tops().getTop(-2);
    ASSERT_TRUE(top);
    EXPECT_EQ(uids(top->acItems())[3], 4);
    EXPECT_EQ(top->getItemByPlace(4)->userInfo()->uid(), 4);
    EXPECT_EQ(top->getItem(4), top->acItems().at(3));
    for (int i : {0, 1, 2, 4, 29})
        EXPECT_FALSE(top->acItems().at(i)->userInfo()) << i;
}

TEST_F(Tops, TheOwnRatingFollowsTheWholeEloBoardOnly)
{
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    own.setUid(42);
    // Players 1 to 31 push the own record to place 32, which has no row on the board. The rating
    // of 1700 must therefore come from the message itself and not from the rows.
    QJsonArray many = rows(31);
    many.append(row(42, 32, 1700));
    send("setTop", STops::ELO_TOP_ID, many);
    EXPECT_EQ(own.ELO(), 1700);
    // An update of the same board brings 1800 for the own player, yet the rating stays, as it is
    // read from whole boards.
    send("updateTop", STops::ELO_TOP_ID, {row(42, 1, 1800)});
    EXPECT_EQ(own.ELO(), 1700);
    send("setTop", 0, {row(42, 1, 1900)});
    EXPECT_EQ(own.ELO(), 1700);
}

TEST_F(Tops, BadMessagesChangeNothing)
{
    send("setTop", 0, rows(2));
    client.message(QStringLiteral("setTop"), {});
    client.message(QStringLiteral("updateTop"), {});
    // Rows without a place or with one that no row has.
    QJsonObject noPlace = row(8, 1);
    noPlace.remove("place");
    QJsonObject textPlace = row(10, 1);
    textPlace["place"] = QStringLiteral("x");
    // One object has no place, one names place 31, just past the last row, and one has text for a
    // number. Players 1 and 2 must keep the first two rows.
    send("updateTop", 0, {noPlace, row(9, 31), textPlace});
    EXPECT_EQ(uids(tops().getTop(0)->acItems())[0], 1);
    EXPECT_EQ(uids(tops().getTop(0)->acItems())[1], 2);
    // A whole board is filled by index, so an object without a place still reaches row 0, which
    // then carries NO_PLACE.
    send("setTop", 0, {noPlace});
    EXPECT_EQ(tops().getTop(0)->acItems().at(0)->place(), TopItem::NO_PLACE);
}

TEST_F(Tops, ReturningToTheLobbySelectsTheFriendsBoard)
{
    send("setTop", 0, rows(2));
    tops().setSelectedTopObject(tops().getTop(0).get());
    EXPECT_EQ(tops().selectedTop()->id(), 0);
    // Removing the chosen board does not change the choice.
    send("setTop", 0);
    // The id is read through the selection after the board has left the list, so the selection has
    // to keep the board alive.
    EXPECT_EQ(tops().selectedTop()->id(), 0);
    SGlobal::getInstance().setState(SGlobal::GAME);
    EXPECT_EQ(tops().selectedTop()->id(), 0);
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    EXPECT_EQ(tops().selectedTop()->id(), STops::FRIENDS_TOP_ID);
}

TEST_F(Tops, TournamentRowsFollowTheBoardOfTheCurrentTournament)
{
    STournament& tournament = STournament::getInstance();
    send("setTop", 12, {row(1, 1, 0), row(2, 2, 500), row(3, 3, 400)});
    // Without a tournament nothing is followed.
    EXPECT_FALSE(tops().topItemTournament(2));
    // The tournament's id is also the id of its board, so setting it to 12 picks up the rows sent
    // before. Row 1 has a score of 0 and hence no player, and so yields nothing, like the unfilled
    // row 4.
    tournament.setId(12);
    EXPECT_FALSE(tops().topItemTournament(1));
    EXPECT_EQ(tops().topItemTournament(2), tops().getTop(12)->acItems().at(1));
    EXPECT_EQ(tops().topItemTournament(3)->userInfo()->uid(), 3);
    EXPECT_FALSE(tops().topItemTournament(4));

    // A new tournament whose board has not come yet, then its board.
    tournament.setId(13);
    EXPECT_FALSE(tops().topItemTournament(2));
    send("setTop", 13, rows(5));
    EXPECT_EQ(tops().topItemTournament(5)->userInfo()->uid(), 5);
    // No tournament keeps them; the removal of the board clears them.
    tournament.setId(0);
    send("setTop", 13);
    EXPECT_TRUE(tops().topItemTournament(1));
    // Board 13 is gone by now, so taking its id again finds no rows and drops those kept until
    // here.
    tournament.setId(13);
    EXPECT_FALSE(tops().topItemTournament(1));
}

TEST_F(Tops, ALanguageChangeRenamesTheBoards)
{
    send("setTop", -5, rows(1));
    SLocals& texts = SLocals::getInstance();
    // The text goes in before the signal, because the boards read their names anew when the signal
    // comes.
    texts.texts()->insert(QStringLiteral("labelTopGivers"), QStringLiteral("Дарители"));
    emit texts.change();
    EXPECT_EQ(tops().getTop(-5)->name(), QStringLiteral("Дарители"));
}

} // namespace
