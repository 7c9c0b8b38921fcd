import QtQuick
import "../../widgets"

// Takes the place of a room's button once the game has been announced.
Label {
    width: 360
    height: 108
    size: 32
    tint: Theme.turquoise
    text: "يبدأ اللعب الآن…"
}
