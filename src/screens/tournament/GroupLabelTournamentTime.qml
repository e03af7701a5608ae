import QtQuick
import Tesselo.Skins

// One cell of the tournament pop-up's countdown: the number over its unit word, on a
// dark tile 60 units wide.
Rectangle {
    id: cell

    property real u: 1
    property string textTime
    property string textName

    width: Math.round(60 * u)
    height: Math.round(58 * u)
    radius: Math.round(10 * u)
    color: Theme.navy
    border.color: Qt.rgba(1, 1, 1, 0.16)
    border.width: Math.max(1, Math.round(u))

    Label {
        objectName: "textTime"
        y: Math.round(2 * cell.u)
        width: cell.width
        height: Math.round(34 * cell.u)
        text: cell.textTime
        color: Theme.amount
        font: Qt.font({
            family: Theme.family,
            weight: Font.Black,
            pixelSize: Math.round(26 * cell.u)
        })
    }
    Label {
        objectName: "textName"
        y: Math.round(34 * cell.u)
        width: cell.width
        height: Math.round(20 * cell.u)
        text: cell.textName
        color: Theme.mist
        minimumScale: 0.6
        font: Qt.font({
            family: Theme.familyCond,
            weight: Font.Bold,
            pixelSize: Math.round(13 * cell.u)
        })
    }
}
