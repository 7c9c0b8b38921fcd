import QtQuick
import Qorva
import "../../widgets"

// How many cards of a suit (its `sprite`) the local hand holds: a tag at the foot of the suit's first card. It is drawn
// at the size of a card of scale 1, and shown at a third of its card's scale (0.25 on the hand's cards).
Plate {
    id: counter

    // A card of this rank that leaves the hand takes the counter away. No card has rank 0.
    property int value: 0

    active: false
    width: 414
    height: 215
    radius: 107.5
    color: Theme.walnutLight
    color2: Theme.walnutDark
    rim: 12
    rimColor: Theme.goldLight
    rimColor2: Theme.goldDark

    Sprite { x: 12; y: 12; width: 191; height: 191; sprite: counter.sprite }
    Label { x: 199; width: 175; height: parent.height - 8; size: 143; tint: Theme.goldLight; text: counter.text }
}
