/*
 * Checks the table list and the player's own place in it. The rows are markers followed by the
 * table owners, and which markers appear depends on the hall, the table state and whether a friend
 * can be invited. Creating, joining and leaving take effect when the server replies, and refusals
 * lead to an alert or to a new hall entry. A login drops the table unless its reply carries a
 * running match.
 */
#include "services/rooms/RoomsFixture.h"

#include "core/global/SGlobal.h"
#include "core/texts/SLocals.h"

namespace {

using Tables = RoomsTest;

TEST_F(Tables, TheListShowsTheMarkersThatApplyThenTheNamedOwners)
{
    enterDefault();
    EXPECT_EQ(rows(), QStringList({"create"})) << "an entered hall starts with the create row";

    // One friend to invite is enough for the "inviteFriend" row, which then comes before "create".
    addInvitableFriend();
    // Owner 12 has a social id but no name and is left out. Owner 13 has neither, counts as a
    // guest and is given a name.
    client.message("setTables",
        {owner(11, "Desmond", true), QJsonValue::Null, owner(12, ""),
            QJsonObject{{"id", 13}, {"name", ""}, {"avatarUrl", ""}, {"socialId", ""}}});
    EXPECT_EQ(rows(), QStringList({"inviteFriend", "create", "11", "13"}))
        << "no null entry, no owner without a name; a guest gets the guest's name";
    auto* desmond = qobject_cast<UserInfoKobb*>(tables().acTables().at(2).get());
    EXPECT_EQ(desmond->tableId(), 11) << "a table is known by its owner";
    EXPECT_TRUE(desmond->vip());
    // The message carried "FB11"; the record keeps the id without the network's prefix.
    EXPECT_EQ(desmond->socId(), QStringLiteral("11"));
    EXPECT_FALSE(qobject_cast<UserInfoKobb*>(tables().acTables().at(3).get())->name().isEmpty());

    // Being at a table removes only the "create" row; the invitation stays.
    tables().setState(STables::JOINED);
    client.message("setTables", {owner(11, "Desmond")});
    EXPECT_EQ(rows(), QStringList({"inviteFriend", "11"})) << "no create row while at a table";
}

TEST_F(Tables, AnOwnTableComesAndGoes)
{
    enterDefault();
    link().call("createTable");
    // The reply is the new table's id, 31, which goes into the player's own record.
    client.reply(client.last("createTable"), 31);
    EXPECT_EQ(tables().state(), STables::CREATED);
    EXPECT_EQ(own().tableId(), 31);
    EXPECT_TRUE(clips().contains("createTable"));
    EXPECT_EQ(rows(), QStringList({"create"})) << "the create row stays until the next list";
    // The player's own table is listed like the others, under the player's uid 7.
    client.message("setTables", {owner(ownUid, "Marisol"), owner(11, "Desmond")});
    EXPECT_EQ(rows(), QStringList({"7", "11"}));

    callAndRefuse("leaveTable", {}, 500);
    EXPECT_EQ(tables().state(), STables::CREATED) << "a refused leave changes nothing";
    // A null result still counts as success; only an error reply keeps the table.
    callAndReply("leaveTable", {}, QJsonValue::Null);
    EXPECT_EQ(tables().state(), STables::NO);
    EXPECT_EQ(own().tableId(), STables::noTable);
    EXPECT_EQ(rows(), QStringList({"create"})) << "back at once";
}

TEST_F(Tables, AJoinedTableShowsTheGameScreenBeforeTheMatch)
{
    enterDefault();
    // The game screen must appear on this reply already, before any "startGame" arrives.
    callAndReply("joinTable", {11}, 11);
    EXPECT_EQ(tables().state(), STables::JOINED);
    EXPECT_EQ(own().tableId(), 11);
    EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::GAME);

    client.message("startGame", {1});
    EXPECT_EQ(tables().state(), STables::JOINED) << "the match keeps the table";
}

TEST_F(Tables, TooFewChipsCloseTheRoomsAndSayWhy)
{
    struct Case {
        const char* call;
        bool inTournament;
        const char* text;
        bool cancelReopens;
    };
    // The tournament changes the text for both calls. Cancelling brings the rooms back in one case
    // alone: creating a table outside the tournament.
    const Case cases[] = {
        {"createTable", false, "popUpNotEnoughtMoney", true},
        {"joinTable", false, "popUpNotEnoughtMoney", false},
        {"createTable", true, "popUpNotEnoughtMoneyTournament", false},
        {"joinTable", true, "popUpNotEnoughtMoneyTournament", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + (c.inTournament ? " in the tournament" : ""));
        popUps().removeAll();
        // Set on every pass, also to false, so that a row does not depend on the one before it.
        STournament::getInstance().setEntered(c.inTournament);
        auto rooms = std::make_shared<RoomsStandIn>();
        popUps().push(rooms);
        ASSERT_EQ(onScreen(), rooms.get());

        callAndRefuse(QString::fromLatin1(c.call), {11}, STables::notEnoughChips);
        // Unlike a refused hall entry, whose alert waits for the rooms, this refusal closes them
        // at once.
        EXPECT_EQ(rooms->closes, 1) << "the rooms go, closing";
        auto* box = qobject_cast<MessageBox*>(onScreen());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), SLocals::getInstance().text(c.text));
        EXPECT_EQ(box->imageLeft(), QStringLiteral("MCIconMoney"));
        EXPECT_EQ(box->labelCancel(), QString());
        box->cancel();
        EXPECT_EQ(qobject_cast<RoomsStandIn*>(onScreen()) != nullptr, c.cancelReopens);
    }
}

TEST_F(Tables, ALostHallIsEnteredAgainAtTheLowestStake)
{
    for (const char* call : {"createTable", "joinTable"}) {
        SCOPED_TRACE(call);
        sendHalls();
        // The hall of 500 is entered on purpose: the new request for the hall of 100 then proves
        // that the lost hall was forgotten and not simply asked for again.
        callAndReply("enterHall", {hall500}, true);
        client.clearSent();
        callAndRefuse(QString::fromLatin1(call), {11}, STables::notInHall);
        EXPECT_EQ(halls().state(), SHalls::NO);
        EXPECT_EQ(client.last("enterHall").params, QJsonArray({hall100}));
    }
}

TEST_F(Tables, ALoginKeepsTheTableOnlyForARunningMatch)
{
    // Both kinds of table survive as long as the reply has a "game" object; the state and table id
    // are kept as they were.
    for (const int state : {STables::JOINED, STables::CREATED}) {
        tables().setState(state);
        own().setTableId(31);
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        client.reply(client.last("auth"),
            QJsonObject{{"userId", ownUid}, {"authToken", "t"}, {"hallId", hall100},
                {"game", QJsonObject{{"id", 3}}}});
        EXPECT_EQ(tables().state(), state);
        EXPECT_EQ(own().tableId(), 31);
    }
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    // The same reply without "game". The hall id is still there, so being in a hall does not save
    // the table.
    client.reply(
        client.last("auth"), QJsonObject{{"userId", ownUid}, {"authToken", "t"}, {"hallId", hall100}});
    EXPECT_EQ(tables().state(), STables::NO);
    EXPECT_EQ(own().tableId(), STables::noTable);
}

} // namespace
