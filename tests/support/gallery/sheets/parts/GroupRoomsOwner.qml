import QtQuick

// A sample owner of a table for the rooms' sheets, with the fields its row reads.
QtObject {
    property double uid
    property string name
    property string photo: "http://127.0.0.1:8180/domino/assets/pictures/guest_1.png"
    property bool vip: false
    property string row: "ItemRendererJoinTable"
}
