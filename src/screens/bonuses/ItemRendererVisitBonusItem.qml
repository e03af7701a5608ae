import QtQuick

// The ladder's cell for a day still ahead.
VisitBonusCell {
    objectName: "ItemRendererVisitBonusItem"
    back: "MCDailyBonusItem"
    reached: false
    last: false
}
