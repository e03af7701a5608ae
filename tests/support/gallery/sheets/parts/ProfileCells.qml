import QtQuick

// Sample achievements and gifts with pictures from the development file host; the
// givers' names include a long one and one written right to left.
QtObject {
    readonly property var achievements: [a1, a2, a3, a4]
    readonly property var gifts: [g1, g2, g3, g4, g5]

    readonly property ProfileCell a1: ProfileCell { kind: "achievement"; file: "medal-streak.svg"; title: "Five in a row"; count: 2 }
    readonly property ProfileCell a2: ProfileCell { kind: "achievement"; file: "trophy.svg"; title: "First tournament" }
    readonly property ProfileCell a3: ProfileCell { kind: "achievement"; file: "medal-streak.svg"; title: "Ten in a row" }
    readonly property ProfileCell a4: ProfileCell { kind: "achievement"; file: "trophy.svg"; title: "High roller"; count: 5 }
    readonly property ProfileCell g1: ProfileCell { kind: "gift"; file: "rose.svg"; name: "Nana Rosa" }
    readonly property ProfileCell g2: ProfileCell { kind: "gift"; file: "cake.svg"; name: "Marisol" }
    readonly property ProfileCell g3: ProfileCell { kind: "gift"; file: "rose.svg"; name: "Maria Fernanda de los Santos Albuquerque" }
    readonly property ProfileCell g4: ProfileCell { kind: "gift"; file: "cake.svg"; name: "فاطمة الزهراء" }
    readonly property ProfileCell g5: ProfileCell { kind: "gift"; file: "rose.svg"; name: "Boris" }
}
