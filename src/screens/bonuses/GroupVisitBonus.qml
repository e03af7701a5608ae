import QtQuick

// The ladder with the day's bonus just paid, and the invitation.
LadderFrame {
    objectName: "GroupVisitBonus"
}
