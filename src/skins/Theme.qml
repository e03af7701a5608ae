pragma Singleton

import QtQuick

// The one palette, type scale and set of radii of the client, in pixels at a
// 1280x720 screen. pixelScale is how many device pixels one of those pixels takes in
// the window right now; art is drawn at that resolution, so it stays sharp at any size.
QtObject {
    // Surfaces.
    readonly property color night: "#071E2E"
    readonly property color navy: "#0C3147"
    readonly property color teal: "#12566B"
    readonly property color lagoon: "#1F8CA0"
    // The table.
    readonly property color felt: "#178A4E"
    readonly property color feltCentre: "#2BAE66"
    readonly property color feltEdge: "#0A5236"
    readonly property color walnut: "#7A4220"
    readonly property color ivory: "#FFF6DF"
    readonly property color ink: "#1B2A38"
    // Accents.
    readonly property color gold: "#FFC533"
    readonly property color goldLight: "#FFE58A"
    readonly property color goldOutline: "#8A4A08"
    readonly property color textOnGold: "#6E3A04"
    readonly property color orange: "#FF8A1E"
    readonly property color green: "#5CC22E"
    readonly property color blue: "#2F86E8"
    readonly property color berry: "#D6344B"
    readonly property color plum: "#7B3FB5"
    // Text.
    readonly property color textOnDark: ivory
    readonly property color mist: "#A9D6DC"
    readonly property color textOnIvory: ink
    readonly property color amount: goldLight
    readonly property color scrim: Qt.rgba(3 / 255, 16 / 255, 26 / 255, 0.78)

    // Type scale.
    readonly property int hero: 58
    readonly property int title: 36
    readonly property int card: 30
    readonly property int button: 26
    readonly property int body: 21
    readonly property int caption: 17
    readonly property int badge: 15

    // The embedded faces: "font" and "fontCond" at normal weight, "fontBold" and
    // "fontCondBold" at bold; the black weight of the plain face serves titles,
    // buttons and amounts.
    readonly property string family: "Roboto"
    readonly property string familyCond: "Roboto Condensed"
    readonly property font font: Qt.font({ family: family, weight: Font.Normal })
    readonly property font fontBold: Qt.font({ family: family, weight: Font.Bold })
    readonly property font fontBlack: Qt.font({ family: family, weight: Font.Black })
    readonly property font fontCond: Qt.font({ family: familyCond, weight: Font.Normal })
    readonly property font fontCondBold: Qt.font({ family: familyCond, weight: Font.Bold })

    // Radii.
    readonly property int radiusPopUp: 32
    readonly property int radiusCard: 24
    readonly property int radiusToast: 20
    readonly property int radiusButton: 16
    readonly property int radiusTag: 10
    readonly property int minTouch: 64
    readonly property int margin: 32

    // Motion, in milliseconds.
    readonly property int pressTime: 60
    readonly property int releaseTime: 160
    readonly property int popUpTime: 220

    // Set by the window: device pixels per layout pixel.
    property real pixelScale: 1
}
