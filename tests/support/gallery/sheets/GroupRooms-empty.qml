import QtQuick
import "parts"

// The rooms in the cheapest hall when nobody waits there: only the way to a table.
GroupRoomsSample {
    selectedHall: 0
    money: 350
    tables: [create]
}
