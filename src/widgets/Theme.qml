pragma Singleton
import QtQuick

// The one palette and the two faces of the game.
QtObject {
    readonly property color walnutDark: "#2A150D"
    readonly property color walnut: "#3F2214"
    readonly property color walnutLight: "#5A3320"
    readonly property color goldLight: "#FFE08A"
    readonly property color gold: "#F0BE4E"
    readonly property color goldDark: "#C98A22"
    readonly property color bronze: "#8A5612"
    readonly property color cream: "#FFF4DC"
    readonly property color sand: "#D9BE94"
    readonly property color ink: "#24130B"
    readonly property color feltLight: "#14745A"
    readonly property color felt: "#0C5240"
    readonly property color feltDark: "#06342A"
    readonly property color ruby: "#D0392E"
    readonly property color rubyDark: "#8E1F1A"
    readonly property color turquoise: "#27B3A2"

    readonly property string titleFont: "Lemonada"
    readonly property string textFont: "Noto Kufi Arabic"
}
