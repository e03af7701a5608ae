import QtQuick

// A player of the rating board.
TopRow {}
