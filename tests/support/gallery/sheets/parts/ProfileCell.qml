import QtQuick

// One sample cell of a profile's strip: "achievement", "gift", or "" for an empty one.
QtObject {
    property string kind
    property string file
    readonly property string picture: file.length > 0 ? "http://127.0.0.1:8180/domino/assets/profile/" + file : ""
    property string title
    property int count
    property string name
}
