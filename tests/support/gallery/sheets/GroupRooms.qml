import QtQuick
import "parts"

// The rooms in the 500 hall: an invitation, the way to a table of one's own and six
// players waiting, two of them VIPs, more than the felt shows at once.
GroupRoomsSample {
    id: sample

    tables: [inviteFriend, create, desmond, nana, guest, maria, fiona, guest2]

    readonly property QtObject desmond: GroupRoomsOwner { uid: 11; name: "Desmond"; vip: true }
    readonly property QtObject nana: GroupRoomsOwner { uid: 12; name: "Nana Rosa"; vip: true; photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png" }
    readonly property QtObject guest: GroupRoomsOwner { uid: 13; name: "guest4817" }
    readonly property QtObject maria: GroupRoomsOwner { uid: 14; name: "Maria Fernanda de los Santos" }
    readonly property QtObject fiona: GroupRoomsOwner { uid: 15; name: "Fiona"; photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_2.png" }
    readonly property QtObject guest2: GroupRoomsOwner { uid: 16; name: "guest0362" }
}
