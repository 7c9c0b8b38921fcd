import QtQuick
import Qorva
import "../../widgets"

// How many cards of a suit (its `sprite`) the local hand holds: a tag at the foot of the suit's first card.
Plate {
    id: counter

    active: false
    width: 104
    height: 54
    radius: 27
    color: Theme.walnutLight
    color2: Theme.walnutDark
    rim: 3
    rimColor: Theme.goldLight
    rimColor2: Theme.goldDark

    Sprite { x: 3; y: 3; width: 48; height: 48; sprite: counter.sprite }
    Label { x: 50; width: 44; height: parent.height - 2; size: 36; tint: Theme.goldLight; text: counter.text }
}
