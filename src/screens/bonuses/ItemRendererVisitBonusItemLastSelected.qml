import QtQuick

// The ladder's cell for the last day, reached.
VisitBonusCell {
    objectName: "ItemRendererVisitBonusItemLastSelected"
    back: "MCDailyBonusItemLastSelected"
    reached: true
    last: true
}
