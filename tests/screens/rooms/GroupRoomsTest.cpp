/*
 * Checks the rules of the rooms pop-up: which taps, keys and messages send which calls, which ones
 * close it, and when it comes back. Most tests start from openInHall, which leaves the player in
 * the cheapest hall with tables listed, the join guard run out and the sent calls cleared. They
 * then set the table state by hand, act on the pop-up and compare methods() with the calls
 * expected. Dialogs take the place of the rooms on screen, and their answer decides whether the
 * rooms return. The services are shared singletons, so state set in one turn of a loop must be set
 * again in the next.
 */
#include "screens/rooms/RoomsPopUpFixture.h"

#include "core/texts/SLocals.h"

namespace {

using Rooms = RoomsPopUpTest;

TEST_F(Rooms, OpeningEntersTheDefaultHallOnlyFromOutsideEveryHall)
{
    sendHalls();
    // The remembered hall wins over the cheapest when the rooms open from outside, so 500 is
    // entered and not 100.
    halls().setHallId(hall500);
    open();
    EXPECT_EQ(sentParams("enterHall"), std::vector<QJsonArray>({{hall500}})) << "the remembered hall";
    acceptEntry();

    // acceptEntry has put the player in the hall, so opening the rooms again must send nothing.
    popUps().removeAll(true);
    client.clearSent();
    open();
    EXPECT_EQ(client.count("enterHall"), 0) << "already in a hall";

    sendHalls();
    EXPECT_EQ(client.last("enterHall").params, QJsonArray({hall100}))
        << "new halls: the cheapest, while open";
}

TEST_F(Rooms, EachEntryGetsItsRow)
{
    GroupRooms* rooms = openInHall();
    addInvitableFriend();
    // The invite and create rows come before the owners, who keep the order of the message: owner
    // 11 lands at index 2 and the player's own table at 3.
    client.message("setTables", {owner(11, "Desmond"), owner(ownUid, "Marisol")});
    struct Case {
        int index;
        const char* row;
    };
    const Case cases[] = {{0, "ItemRendererInviteFriendTable"}, {1, "ItemRendererCreateTable"},
        {2, "ItemRendererJoinTable"}, {3, "ItemRendererLeaveTable"}};
    for (const Case& c : cases)
        EXPECT_EQ(rooms->tablesItemRendererFunction(tables().acTables().at(c.index).get()), c.row) << c.index;
}

TEST_F(Rooms, ATapOnARowActsOnceUntilAnotherRowIsChosen)
{
    struct Case {
        int state;
        const char* row;
        QStringList sent;
    };
    // The own row leaves only a table the player has created, and the create row sends createTable
    // even then. Joining is tried here without a table; with one, the dialog test below applies.
    const Case cases[] = {
        {STables::CREATED, "own", {"leaveTable"}},
        {STables::JOINED, "own", {}},
        {STables::NO, "own", {}},
        {STables::NO, "create", {"createTable"}},
        {STables::CREATED, "create", {"createTable"}},
        {STables::NO, "other", {"joinTable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + c.row);
        popUps().removeAll();
        GroupRooms* rooms = openInHall();
        tables().setState(c.state);
        // The names are compared as std::string because comparing two char pointers would compare
        // addresses. A missing row gives -1, which the assertion stops before it reaches
        // selectTable.
        const int row = c.row == std::string("own") ? rowOf(ownUid)
            : c.row == std::string("create")        ? rowOf(tables().create())
                                                    : rowOf(11);
        ASSERT_GE(row, 0);
        const qsizetype clicks = clips().count("click");
        // The second tap hits the row already chosen and must add neither a call nor a sound. Of
        // the calls here only leaveTable comes with a click.
        rooms->selectTable(row);
        rooms->selectTable(row);
        EXPECT_EQ(methods(), c.sent);
        EXPECT_EQ(clips().count("click"), clicks + (c.sent == QStringList{"leaveTable"} ? 1 : 0));
        EXPECT_EQ(shown<GroupRooms>(), rooms) << "the rooms stay";
    }
    EXPECT_EQ(client.last("joinTable").params, QJsonArray({11})) << "the owner's id";
}

TEST_F(Rooms, AJoinRightAfterANewListIsNotSent)
{
    GroupRooms* rooms = openInHall();
    // A new list starts the guard again, although openInHall has already waited one out. The tap
    // on row 11 chooses it without sending, so a second tap on it does nothing either.
    client.message("setTables", {owner(11, "Desmond"), owner(12, "Nana Rosa")});
    rooms->selectTable(rowOf(11));
    client.advance(GroupRooms::joinGuard - 1ms);
    rooms->selectTable(rowOf(11));
    EXPECT_EQ(client.count("joinTable"), 0) << "the row stays chosen";
    // This last millisecond completes joinGuard, and a row not yet chosen joins at once.
    client.advance(1ms);
    rooms->selectTable(rowOf(12));
    EXPECT_EQ(client.last("joinTable").params, QJsonArray({12}));
}

TEST_F(Rooms, AnotherTableWhileSeatedAsksToLeaveFirst)
{
    struct Case {
        int state;
        bool ok;
        int stateBeforeAnswer;
        QStringList sent;
        bool roomsBack;
    };
    // OK sends leaveTable only for a table of the player's own; from another's table it sends
    // nothing, yet the rooms return. In the third case the table is gone before the answer, so OK
    // has nothing to leave and the rooms stay closed. Cancel keeps the table and brings the rooms
    // back.
    const Case cases[] = {
        {STables::CREATED, true, STables::CREATED, {"leaveTable"}, true},
        {STables::JOINED, true, STables::JOINED, {}, true},
        {STables::CREATED, true, STables::NO, {}, false},
        {STables::CREATED, false, STables::CREATED, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        popUps().removeAll();
        GroupRooms* rooms = openInHall();
        tables().setState(c.state);
        rooms->selectTable(rowOf(11));
        // A plain close would give up a created table, so closing to make way for the dialog must
        // not send leaveTable.
        EXPECT_TRUE(rooms->closed());
        EXPECT_TRUE(methods().isEmpty()) << "closing for the dialog keeps the table";
        MessageBox* dialog = box();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->text(), SLocals::getInstance().text("popUpLeaveTable"));
        EXPECT_EQ(dialog->imageLeft(), QStringLiteral("MCIconQuestion"));
        EXPECT_EQ(dialog->labelCancel(), QStringLiteral("Cancel"));
        // The state may change while the dialog stands, and the answer is judged by the state at
        // that moment, not by the one at the tap.
        tables().setState(c.stateBeforeAnswer);
        c.ok ? dialog->ok() : dialog->cancel();
        EXPECT_EQ(methods(), c.sent);
        EXPECT_EQ(
            shown<GroupRooms>() != nullptr || qobject_cast<GroupRooms*>(onScreen()) != nullptr, c.roomsBack);
        EXPECT_EQ(client.count("joinTable"), 0) << "the dialog joins nothing";
    }
}

TEST_F(Rooms, AVIPHallTurnsAwayOthersWhateverTheirTable)
{
    // The VIP check comes before the question about leaving: even with a created table the player
    // gets the alert and keeps the table.
    for (const int state : {STables::NO, STables::CREATED}) {
        SCOPED_TRACE(state);
        popUps().removeAll();
        GroupRooms* rooms = openInHall();
        tables().setState(state);
        rooms->selectHall(tabOf(hallVIP));
        EXPECT_TRUE(rooms->closed());
        EXPECT_TRUE(methods().isEmpty()) << "no leave, no entry";
        MessageBox* alert = box();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), SLocals::getInstance().text("popUpNotVIP"));
        alert->ok();
        EXPECT_NE(qobject_cast<GroupRooms*>(onScreen()), nullptr) << "back, after OK too";
    }

    popUps().removeAll();
    own().setVip(true);
    GroupRooms* rooms = openInHall();
    rooms->selectHall(tabOf(hallVIP));
    EXPECT_EQ(client.last("enterHall").params, QJsonArray({hallVIP})) << "a VIP goes in";
}

TEST_F(Rooms, AHallTabEntersWhileTheRoomsStayOpen)
{
    // openInHall has entered hall100, so its tab is the chosen one and a tap on it sends nothing.
    GroupRooms* rooms = openInHall();
    const qsizetype clicks = clips().count("click");
    rooms->selectHall(tabOf(hall100));
    EXPECT_TRUE(methods().isEmpty()) << "the tab already chosen";

    rooms->selectHall(tabOf(hall500));
    EXPECT_EQ(clips().count("click"), clicks + 1);
    EXPECT_EQ(client.last("enterHall").params, QJsonArray({hall500}));
    // The tab moves at the tap, before the server answers, and a refusal moves it back to hall100.
    // The stake is checked only after an accepted entry.
    EXPECT_EQ(rooms->hallsSelectedIndex(), tabOf(hall500));
    client.refuse(client.last("enterHall"), 403);
    EXPECT_EQ(rooms->hallsSelectedIndex(), tabOf(hall100)) << "the tabs show the hall the player is still in";

    rooms->selectHall(tabOf(hall500));
    acceptEntry();
    EXPECT_EQ(rooms->hallsSelectedIndex(), tabOf(hall500));
    EXPECT_EQ(rooms->stake(), 500);
    EXPECT_EQ(shown<GroupRooms>(), rooms);

    // At another's table a hall tab is ignored, without a dialog, whereas a created table leads to
    // the leave question in the next test.
    tables().setState(STables::JOINED);
    client.clearSent();
    rooms->selectHall(tabOf(hall100));
    EXPECT_TRUE(methods().isEmpty()) << "seated at another's table";
    EXPECT_FALSE(rooms->closed());
}

TEST_F(Rooms, LeavingTheOwnTableForAnotherHallComesBackInIt)
{
    GroupRooms* rooms = openInHall();
    tables().setState(STables::CREATED);
    rooms->selectHall(tabOf(hall500));
    EXPECT_TRUE(methods().isEmpty());
    box()->ok();
    // The order counts: the table is given up before the next hall is asked for.
    EXPECT_EQ(methods(), QStringList({"leaveTable", "enterHall"}));
    EXPECT_EQ(client.last("enterHall").params, QJsonArray({hall500}));
    EXPECT_NE(qobject_cast<GroupRooms*>(onScreen()), nullptr);

    // On to the all-in hall the dialog leads to the all-in dialog instead.
    client.clearSent();
    // Leaving is asked and sent again here, but enterHall is held back until the all-in dialog has
    // its own answer.
    shown<GroupRooms>()->selectHall(tabOf(hallAllIn));
    box()->ok();
    EXPECT_EQ(methods(), QStringList({"leaveTable"}));
    MessageBox* allIn = box();
    ASSERT_NE(allIn, nullptr);
    EXPECT_EQ(allIn->title(), QStringLiteral("All in"));

    popUps().removeAll();
    rooms = open();
    tables().setState(STables::CREATED);
    rooms->selectHall(tabOf(hall500));
    box()->cancel();
    EXPECT_NE(qobject_cast<GroupRooms*>(onScreen()), nullptr) << "cancel: the rooms again";
}

TEST_F(Rooms, TheAllInDialogStatesTheStakeAgainstTheBalance)
{
    SLocals& locals = SLocals::getInstance();
    // Each text repeats one placeholder to show that only its first occurrence is filled in:
    // _money_ at the end of the first and _bet_ at the end of the second come out unchanged.
    locals.texts()->insert("popUpAllInText", "_money_ _chips_ for _bet_ _betChips_, _money_");
    locals.texts()->insert("popUpAllInDenied", "no: _money_ _chips_ < _bet_ _betChips_ _bet_");
    locals.texts()->insert("chip1", "chip");
    locals.texts()->insert("chip2", "chips");
    locals.texts()->insert("chip3", "chipz");
    struct Case {
        int money;
        const char* text;
        bool cancel;
    };
    // The stake is 20000, and a balance equal to it is enough, while 19999 is refused. Each number
    // picks its own word: 20001 takes chip1 and 20000 takes chip3, so the money and the bet can
    // differ within one text.
    const Case cases[] = {
        {20000, "20000 chipz for 20000 chipz, _money_", true},
        {20001, "20001 chip for 20000 chipz, _money_", true},
        {19999, "no: 19999 chipz < 20000 chipz _bet_", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        popUps().removeAll();
        own().setMoney(c.money);
        GroupRooms* rooms = openInHall();
        rooms->selectHall(tabOf(hallAllIn));
        EXPECT_TRUE(rooms->closed());
        MessageBox* dialog = box();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(dialog->imageLeft(), QStringLiteral("MCIconMoney"));
        // A denial has no cancel label; there is only OK, which returns to the rooms without
        // entering.
        EXPECT_EQ(dialog->labelCancel().isEmpty(), !c.cancel);
        dialog->ok();
        EXPECT_EQ(methods(), c.cancel ? QStringList({"enterHall"}) : QStringList())
            << "OK goes in when allowed";
        EXPECT_NE(qobject_cast<GroupRooms*>(onScreen()), nullptr);
    }

    own().setMoney(30000);
    popUps().removeAll();
    openInHall()->selectHall(tabOf(hallAllIn));
    box()->cancel();
    EXPECT_NE(qobject_cast<GroupRooms*>(onScreen()), nullptr);
    EXPECT_TRUE(methods().isEmpty());

    // Cancelling the offer above returned to the rooms, but cancelling a denial does not, although
    // OK on a denial does.
    own().setMoney(1);
    popUps().removeAll();
    openInHall()->selectHall(tabOf(hallAllIn));
    box()->cancel();
    EXPECT_EQ(onScreen(), nullptr) << "a denial closed otherwise leaves the rooms closed";
}

TEST_F(Rooms, APlainCloseGivesUpTheWaitingTableAndTheTournament)
{
    // Escape, the close button and removal by the queue must all end in the same two calls. The
    // third goes through the pop-up queue and never touches the rooms directly.
    const std::function<void(GroupRooms&)> closes[] = {
        [](GroupRooms& r) { r.key(GroupRooms::escapeKey); },
        [](GroupRooms& r) { r.onClickClose(); },
        [this](GroupRooms&) { popUps().removeByClass(CC::getInstance().GroupRooms); },
    };
    for (const auto& close : closes) {
        SCOPED_TRACE(&close - closes);
        popUps().removeAll();
        GroupRooms* rooms = openInHall();
        // The table and the tournament entry are set after opening and the calls cleared last, so
        // only what the close itself sends is compared.
        tables().setState(STables::CREATED);
        STournament::getInstance().setEntered(true);
        client.clearSent();
        close(*rooms);
        EXPECT_EQ(methods(), QStringList({"leaveTable", "leaveTournament"}));
        EXPECT_EQ(popUps().length(), 0);
        rooms->close();
        EXPECT_EQ(methods().size(), 2) << "closed once";
    }
}

TEST_F(Rooms, TheServerClosesTheRooms)
{
    GroupRooms* rooms = openInHall();
    tables().setState(STables::CREATED);
    STournament::getInstance().setEntered(true);
    // The player has a created table and a tournament entry, which a plain close would give up,
    // yet a starting game sends neither call. stayOnTable reads false again afterwards, so it
    // cannot affect a later close.
    client.message("startGame", {1});
    EXPECT_TRUE(rooms->closed());
    EXPECT_TRUE(methods().isEmpty()) << "the match keeps the table";
    EXPECT_FALSE(rooms->stayOnTable()) << "the flag is spent";

    // The entry from the first half would still be set in the shared service, so it is taken back
    // before the second half.
    STournament::getInstance().setEntered(false);
    rooms = openInHall();
    tables().setState(STables::CREATED);
    client.message("leaveHall");
    EXPECT_TRUE(rooms->closed());
    EXPECT_TRUE(methods().isEmpty()) << "out of the hall the table is gone already";

    // A closed pop-up reacts to nothing.
    rooms->selectTable(0);
    rooms->onClickAction();
    sendHalls();
    EXPECT_TRUE(methods().isEmpty());
}

TEST_F(Rooms, TheActionButtonAndEnterCreateOrLeave)
{
    struct Case {
        bool inHall;
        int state;
        QStringList button;
        QStringList enter;
        const char* label;
    };
    // Enter can create but never leave: with a created table the button sends leaveTable and Enter
    // sends nothing. At another's table the label still says create, but the button is disabled.
    const Case cases[] = {
        {true, STables::NO, {"createTable"}, {"createTable"}, "buttonCreateTable"},
        {true, STables::CREATED, {"leaveTable"}, {}, "buttonCancelTable"},
        {true, STables::JOINED, {}, {}, "buttonCreateTable"},
        {false, STables::NO, {}, {}, "buttonCreateTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        popUps().removeAll();
        GroupRooms* rooms = openInHall();
        // The hall is left only after openInHall, since that helper enters one.
        if (!c.inHall)
            halls().setState(SHalls::NO);
        tables().setState(c.state);
        rooms->onClickAction();
        EXPECT_EQ(methods(), c.button);
        client.clearSent();
        rooms->key(GroupRooms::enterKey);
        EXPECT_EQ(methods(), c.enter);
        EXPECT_EQ(rooms->actionTextKey(), c.label);
        EXPECT_EQ(rooms->actionEnabled(), c.inHall && c.state != STables::JOINED);
    }
}

TEST_F(Rooms, TheTableListHasNoChoiceAfterARebuild)
{
    GroupRooms* rooms = openInHall();
    rooms->selectTable(rowOf(11));
    EXPECT_EQ(rooms->tablesSelectedIndex(), rowOf(11));
    // The new list drops the player's own row, so the row of owner 11 moves up. That is why rowOf
    // is asked again below instead of keeping the old index.
    client.message("setTables", {owner(11, "Desmond")});
    EXPECT_EQ(rooms->tablesSelectedIndex(), -1);
    // Without this wait the second join would fall within the guard of the new list and not be
    // sent.
    client.advance(GroupRooms::joinGuard);
    rooms->selectTable(rowOf(11));
    EXPECT_EQ(client.count("joinTable"), 2) << "the same row acts again";
}

} // namespace
