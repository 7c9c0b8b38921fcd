import QtQuick
import Qorva

// A walnut panel with a gold rim. It swallows presses that miss its controls.
Plate {
    id: panel

    radius: 36
    color: Theme.walnutLight
    color2: Theme.walnutDark
    rim: 5
    rimColor: Theme.goldLight
    rimColor2: Theme.bronze
    pointer: SceneObject.Block

    Shadow { radius: panel.radius; feather: 40 }
}
