import QtQuick
import "parts"

// The player's own table waits in the 2000 hall: the own row gives it up, and so does
// the action button.
GroupRoomsSample {
    selectedHall: 2
    tableState: 4
    tables: [own, desmond]

    readonly property QtObject own: GroupRoomsOwner { uid: 7; name: "Marisol"; row: "ItemRendererLeaveTable"; photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png" }
    readonly property QtObject desmond: GroupRoomsOwner { uid: 11; name: "Desmond"; vip: true }
}
