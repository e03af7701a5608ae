import QtQuick

// The ladder's cell for the last day, still ahead.
VisitBonusCell {
    objectName: "ItemRendererVisitBonusItemLast"
    back: "MCDailyBonusItemLast"
    reached: false
    last: true
}
