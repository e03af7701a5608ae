import QtQuick
import Tesselo.Skins

// Every label look of Filters on the surface it is made for, and the two label colours
// of the lobby menu.
Rectangle {
    id: sheet

    width: 1280
    height: 720
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.teal
        }
        GradientStop {
            position: 1
            color: Theme.navy
        }
    }

    // A surface for a look: a stretchable piece of art, or a plain rounded face.
    component Sample: Column {
        id: sample

        property string look
        property string art
        property color face: Theme.lagoon
        property color ink: Theme.textOnDark
        property string text: "Play 1,250"
        property bool big: false
        // The lobby menu's colours are colours, not looks.
        property bool styled: true

        spacing: 4

        Item {
            width: 228
            height: 64

            ResizableMC {
                anchors.fill: parent
                visible: sample.art.length > 0
                mc: sample.art
            }
            Rectangle {
                anchors.fill: parent
                visible: sample.art.length === 0
                radius: Theme.radiusButton
                border.color: Theme.night
                border.width: 2
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Qt.lighter(sample.face, 1.25)
                    }
                    GradientStop {
                        position: 1
                        color: Qt.darker(sample.face, 1.2)
                    }
                }
            }
            Label {
                anchors.fill: parent
                anchors.margins: 12
                text: sample.text
                color: sample.ink
                style: sample.styled ? Filters[sample.look] : null
                font: Qt.font({
                    family: Theme.family,
                    weight: Font.Black,
                    pixelSize: sample.big ? Theme.card : Theme.body
                })
            }
        }
        Text {
            text: sample.look
            color: Theme.mist
            font: Qt.font({
                family: Theme.familyCond,
                weight: Font.Bold,
                pixelSize: Theme.badge
            })
        }
    }

    Grid {
        x: Theme.margin
        y: Theme.margin
        columns: 5
        columnSpacing: 16
        rowSpacing: 12

        Sample { look: "glowWhite"; ink: Theme.ink; face: Theme.lagoon }
        Sample { look: "glowWhiteLight"; ink: Theme.ink; face: Theme.lagoon }
        Sample { look: "glowBlack"; face: Theme.teal }
        Sample { look: "glowBlackLight"; face: Theme.teal }
        Sample { look: "buttonPlay"; art: "MCButtonOrangeBigUp"; big: true }
        Sample { look: "buttonPlayDisabled"; art: "MCButtonOrangeBigDisabled"; ink: "#8A8F94"; big: true }
        Sample { look: "buttonTournamentText"; art: "MCButtonJoinTournamentUp"; ink: Theme.textOnGold }
        Sample { look: "labelWhite"; face: Theme.teal }
        Sample { look: "labelBlack"; art: "MCRowIvory"; ink: Theme.ink }
        Sample { look: "labelGreen"; art: "MCButtonGreenUp" }
        Sample { look: "labelGreenDisabled"; art: "MCButtonGreenDisabled" }
        Sample { look: "labelGreenBig"; art: "MCButtonGreenBigUp"; big: true }
        Sample { look: "labelViolet"; face: Theme.plum }
        Sample { look: "labelPink"; face: Theme.berry }
        Sample { look: "labelBlue"; face: Theme.blue }
        Sample { look: "labelGrey"; art: "MCButtonGrey" }
        Sample { look: "labelOrange"; art: "MCButtonOrangeUp" }
        Sample { look: "labelOrangeDisabled"; art: "MCButtonOrangeDisabled" }
        Sample { look: "labelOrangeBig"; art: "MCButtonOrangeBigUp"; big: true }
        Sample { look: "labelOrangeDisabledBig"; art: "MCButtonOrangeBigDisabled"; big: true }
        Sample { look: "labelYellowOnBlue"; face: Theme.blue; ink: Theme.gold }
        Sample { look: "labelBlueBlue"; face: Theme.blue }
        Sample { look: "labelBlueWhite"; face: Theme.lagoon; ink: Theme.blue }
        Sample { look: "labelRed"; face: Theme.berry }
        Sample { look: "labelRedBig"; face: Theme.berry; big: true }
        Sample { look: "labelTitlePopUp"; art: "MCPopUpRibbon"; text: "Tournament"; big: true }
        Sample { look: "labelBlueBig"; face: Theme.navy; big: true }
        Sample { look: "labelYellowBig"; face: Theme.navy; ink: Theme.gold; big: true }
        Sample { look: "mainMenuLabelUp"; face: Theme.navy; ink: Filters.mainMenuLabelUp; text: "Lottery"; styled: false }
        Sample { look: "mainMenuLabelOver"; face: Theme.navy; ink: Filters.mainMenuLabelOver; text: "Lottery"; styled: false }
    }
}
