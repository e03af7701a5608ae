import QtQuick

// The ladder's cell for a day reached.
VisitBonusCell {
    objectName: "ItemRendererVisitBonusItemSelected"
    back: "MCDailyBonusItemSelected"
    reached: true
    last: false
}
