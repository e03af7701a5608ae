/*
 * Opens the rooms view over the real pop-up and checks that its rows, tabs and buttons reach the
 * pop-up's rules. Items are found by a path of names such as listTables/3, after the lists have
 * laid out their rows. Signals are invoked on the found items in place of touches, and the result
 * is read from the calls sent or the invitations made. The last test needs no view: it follows the
 * friend shown by InviteFriendCell over time.
 */
#include "core/texts/SLocals.h"
#include "screens/rooms/InviteFriendCell.h"
#include "screens/rooms/RoomsPopUpFixture.h"
#include "support/QmlViews.h"

namespace {

/// The rooms' view over the real pop-up.
class RoomsView : public ViewsOf<RoomsPopUpTest> {
protected:
    QQuickItem* make(GroupRooms* rooms) { return openView("rooms/GroupRooms.qml", rooms); }
    /// The item at a path of names, once the lists have laid out their rows.
    QQuickItem* find(const QString& path) { return ViewsOf::find(path, {"listHalls", "listTables"}); }
    /// The row component a cell of the table list shows.
    QString rowType(int index)
    {
        QQuickItem* cell = find("listTables/" + QString::number(index));
        if (!cell || cell->childItems().isEmpty())
            return {};
        // A cell holds a loader as its first child, and the loader holds the row. Either may still
        // be empty, which gives an empty name.
        auto* loader = cell->childItems().first();
        auto* row = loader->childItems().isEmpty() ? nullptr : loader->childItems().first();
        // A QML type's class name has a generated ending, as in ItemRendererJoinTable_QMLTYPE_12,
        // so only the part before the first underscore is kept.
        return row ? QString::fromLatin1(row->metaObject()->className()).section(u'_', 0, 0) : QString();
    }
};

TEST_F(RoomsView, ShowsEveryKindOfRowAndHandsTheTapsToItsRules)
{
    addInvitableFriend();
    GroupRooms* rooms = openInHall();
    // The own table comes first this time, so the leave row is at index 2 and the join row at 3.
    client.message("setTables", {owner(ownUid, "Marisol"), owner(11, "Desmond", true)});
    // The new list has started the join guard again; without this wait the tap on the join row
    // below would send nothing.
    client.advance(GroupRooms::joinGuard);
    ASSERT_TRUE(make(rooms));
    EXPECT_EQ(view->objectName(), QStringLiteral("GroupRooms"));
    for (const char* name : {"imageBg", "group", "listHalls", "listTables", "buttonClose", "buttonAction"})
        EXPECT_TRUE(find(name)) << name;
    EXPECT_EQ(rooms->width(), 600) << "the size in units, for the queue to centre";

    const QStringList expected{"ItemRendererInviteFriendTable", "ItemRendererCreateTable",
        "ItemRendererLeaveTable", "ItemRendererJoinTable"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rowType(i), expected[i]) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(find("listHalls/" + QString::number(i))) << "tab " << i;

    client.clearSent();
    QQuickItem* join = find("listTables/3")->childItems().first()->childItems().first();
    QMetaObject::invokeMethod(join, "tapped");
    EXPECT_EQ(client.last("joinTable").params, QJsonArray({11}));
    QMetaObject::invokeMethod(find("listHalls/1"), "clicked");
    EXPECT_EQ(client.last("enterHall").params, QJsonArray({hall500}));
    QMetaObject::invokeMethod(find("buttonAction"), "clicked");
    EXPECT_EQ(client.count("createTable"), 1);

    QQuickItem* invite = find("listTables/0")->childItems().first()->childItems().first();
    QMetaObject::invokeMethod(invite, "tapped");
    ASSERT_EQ(social->invitations.size(), 1);
    EXPECT_EQ(social->invitations[0][2], QStringLiteral("900")) << "to the shown friend";

    QMetaObject::invokeMethod(find("buttonClose"), "clicked");
    EXPECT_TRUE(rooms->closed());
}

TEST_F(RoomsView, ManyHallsShareTheTabRow)
{
    QJsonArray many;
    // Nine halls with ids 1 to 9 and stakes 100 to 900; the last tab has index 8.
    for (int id = 1; id <= 9; ++id)
        many.append(hall(id, id * 100));
    client.message("setHalls", many);
    GroupRooms* rooms = open();
    ASSERT_TRUE(make(rooms));
    QQuickItem* tabs = find("listHalls");
    QQuickItem* last = find("listHalls/8");
    ASSERT_TRUE(last);
    // The half unit allows for rounding when the row's width is split among the tabs.
    EXPECT_LE(last->x() + last->width(), tabs->width() + 0.5) << "the last tab still fits";
}

TEST_F(RoomsView, TheInviteRowTurnsThroughTheFriends)
{
    {
        // A cell made before any friend is known shows null and picks one up on the update event.
        // The block ends its life before the next cell is made.
        InviteFriendCell empty;
        EXPECT_EQ(empty.shown(), nullptr);
        addInvitableFriend("Fiona", "FB900");
        social->dispatchEvent(SocEvent{SocEvent::UPDATE_INVITABLE_FRIENDS_USER_INFO});
        EXPECT_EQ(empty.shown()->name(), QStringLiteral("Fiona")) << "the first friend once the list fills";
        client.advance(InviteFriendCell::period);
        EXPECT_EQ(empty.shown()->name(), QStringLiteral("Fiona")) << "one friend stays";
    }

    addInvitableFriend("Cid", "FB901");
    InviteFriendCell cell;
    // Which of the two friends comes first is not assumed; the name is only compared with itself,
    // one millisecond before the period ends and right at its end.
    const QString first = cell.shown()->name();
    client.advance(InviteFriendCell::period - 1ms);
    EXPECT_EQ(cell.shown()->name(), first);
    client.advance(1ms);
    EXPECT_NE(cell.shown()->name(), first) << "another every thirty seconds";

    // Only the first _gameName is replaced by the game's name; the second stays in the title as it
    // is.
    SLocals::getInstance().texts()->insert("socialInviteFriendsTitle", "Play _gameName, _gameName");
    cell.invite();
    ASSERT_EQ(social->invitations.size(), 1);
    // An invitation is recorded as text, title, friend's id and kind, in that order.
    const QStringList& sent = social->invitations[0];
    EXPECT_EQ(sent[0], SLocals::getInstance().text("socialInviteFriendsText"));
    EXPECT_EQ(sent[1], QStringLiteral("Play Tesselo, _gameName"));
    EXPECT_EQ(sent[2], cell.shown()->socId());
    EXPECT_EQ(sent[3], QStringLiteral("direct"));
    EXPECT_TRUE(clips().contains("click"));
}

} // namespace
