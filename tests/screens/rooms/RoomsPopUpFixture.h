#pragma once

#include "screens/rooms/GroupRooms.h"
#include "services/rooms/RoomsFixture.h"

/// The rooms fixture with the real rooms pop-up in the registry, as the lobby fills it.
class RoomsPopUpTest : public RoomsTest {
protected:
    RoomsPopUpTest() { CC::getInstance().GroupRooms = PopUpClass::of<GroupRooms>(); }

    /// Opens the rooms as the play button does and lets the queue show them.
    GroupRooms* open()
    {
        popUps().pushGroupRooms();
        client.advance(SPopUps::nextAfterRemoval);
        return shown<GroupRooms>();
    }
    /// The halls known, the cheapest entered, its tables listed and the rooms open.
    GroupRooms* openInHall()
    {
        sendHalls();
        GroupRooms* rooms = open();
        acceptEntry();
        client.message(
            "setTables", {owner(ownUid, "Marisol"), owner(11, "Desmond"), owner(12, "Nana Rosa", true)});
        client.advance(GroupRooms::joinGuard);
        client.clearSent();
        return rooms;
    }
    /// The index of the row of that owner, or of that marker.
    int rowOf(double uid) const
    {
        const auto& list = STables::getInstance().acTables();
        for (int i = 0; i < list.count(); ++i) {
            auto* user = qobject_cast<UserInfoKobb*>(list.at(i).get());
            if (user && user->uid() == uid)
                return i;
        }
        return -1;
    }
    int rowOf(const std::shared_ptr<TableMarker>& marker) const
    {
        return STables::getInstance().acTables().indexOf(marker);
    }
    int tabOf(int hallId)
    {
        return halls().acHalls().indexOf(
            halls().acHalls().find([hallId](const HallData& h) { return h.id() == hallId; }));
    }
    /// The methods sent since the last clear, in order.
    QStringList methods() const
    {
        QStringList out;
        for (const SentCall& c : client.sent())
            out << c.method;
        return out;
    }
    MessageBox* box() { return qobject_cast<MessageBox*>(onScreen()); }
};
