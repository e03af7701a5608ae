import QtQuick

// The ladder as it stands, without a payment.
LadderFrame {
    objectName: "GroupHaveVisitBonus"
}
