// The colours, sizes and fonts of the whole application.
pragma Singleton
import QtQuick
import Tamberu.Ui

Colors {
    // `muted`, `brand`, `deep`, `danger` and `inverse` come from the base.
    readonly property color ink: "#16212B"
    // Placeholders: lighter than `muted`, and still readable on `surface` and `page` (4.5:1 at least).
    readonly property color prompt: "#67717E"
    readonly property color page: "#F3F5F7"
    readonly property color surface: "#FFFFFF"
    readonly property color line: "#DDE2E7"
    // The edge of something that takes input.
    readonly property color outline: "#B9C2CB"
    readonly property color brandTint: "#E3F0F1"
    readonly property color dangerTint: "#FBECEB"
    readonly property color warning: "#9A6200"
    readonly property color success: "#1B8A4B"
    readonly property color black: "#000000"
    readonly property color inverseMuted: "#B8D4D7"

    readonly property color shadow: "#1F16212B"
    // Over content that is waiting or disabled, and behind a pop-up.
    readonly property color veil: "#B8F3F5F7"
    readonly property color scrim: "#8C06181D"

    readonly property list<color> rowOverStops: ["#BBBDBD", "#9FA0A1"]
    readonly property list<color> rowDownStops: ["#AAAAAA", "#929496"]
    readonly property list<color> redDownStops: ["#9D0713", "#A61108", "#A22F3B", "#B36670"]
    // By the quality of a powerline link, from none to good: its bars, and its rate in words.
    readonly property list<color> signalLevels: ["#4B4B4B", "#FF0000", "#FF8D02", "#00FF00"]
    readonly property list<color> rateLevels: ["#4B4B4B", "#FF0000", "#FF921E", "#009245"]

    readonly property int grid: 8
    readonly property int margin: 16
    readonly property int radius: 10
    readonly property int touchSize: 44
    readonly property int fieldHeight: 48
    readonly property int rowHeight: 52
    readonly property int iconSize: 28
    // The room of a button's icon, which is drawn `iconSize` large in it.
    readonly property int iconBox: 40
    readonly property int formWidth: 560
    readonly property real disabledOpacity: 0.5
    // In milliseconds: how long a control takes to change its look.
    readonly property int quick: 120

    readonly property font headingFont: inter(22, Font.Bold)
    readonly property font titleFont: inter(18, Font.DemiBold)
    readonly property font bodyFont: inter(16, Font.Normal)
    readonly property font strongFont: inter(16, Font.DemiBold)
    readonly property font buttonFont: inter(15, Font.Medium)
    readonly property font smallFont: inter(14, Font.Normal)
    readonly property font captionFont: inter(13, Font.Normal)

    function inter(pixelSize: int, weight: int): font {
        return Qt.font({ "family": "Inter", "pixelSize": pixelSize, "weight": weight })
    }
}
