import QtQuick

// A player of the overall, friends, tournament and any other board, with the online dot.
TopRow {
    showsOnline: true
}
