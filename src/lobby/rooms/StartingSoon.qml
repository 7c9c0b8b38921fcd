import QtQuick
import "../../widgets"

// Takes the place of a room's button once the game has been announced.
Baize {
    width: 360
    height: 108

    Spinner { x: 274; y: 20; width: 68 }
    Label { x: 16; width: 250; height: 104; size: 31; tint: Theme.goldLight; text: "يبدأ اللعب الآن" }
}
