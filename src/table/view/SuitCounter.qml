import QtQuick
import Qorva
import "../../widgets"

// How many cards of a suit the local hand holds.
Plate {
    id: counter

    active: false
    width: 56
    height: 56
    radius: 28
    color: Theme.turquoise
    color2: Theme.felt
    rim: 4
    rimColor: Theme.goldLight
    rimColor2: Theme.goldDark
    gloss: 0.2

    Label { shadow: true; anchors.fill: parent; text: counter.text; size: 32 }
}
