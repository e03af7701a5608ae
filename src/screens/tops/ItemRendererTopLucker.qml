import QtQuick

// A player of the luckiest boards, with the luck mark.
TopRow {
    mark: "MCTopLucker"
}
