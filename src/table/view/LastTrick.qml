import QtQuick
import Qorva
import "../../widgets"

// The last trick. It is laid out at the size it grows to while held, so that it is sharp then.
SceneObject {
    name: "lastroundcardobj"
    active: false
    width: 270
    height: 132
    scale: 0.9
    transformOrigin: Item.BottomLeft
    pointer: SceneObject.Button

    Panel {
        id: panel

        readonly property real detail: parent.pressed ? 2 : 1

        width: 270 * detail
        height: 132 * detail
        scale: 1 / detail
        transformOrigin: Item.TopLeft
        radius: 20 * detail
        rim: 3 * detail
        pointer: SceneObject.None

        Label { y: 4 * panel.detail; width: parent.width; size: 19 * panel.detail; tint: Theme.sand; text: "الأكلة السابقة" }
        Repeater {
            model: 4
            Sprite {
                required property int index
                tag: "lastroundcard"
                x: (14 + (3 - index) * 62) * panel.detail
                y: 40 * panel.detail
                width: 56 * panel.detail
                height: 78 * panel.detail
            }
        }
    }
}
