import QtQuick
import Qorva
import "../../widgets"

// The last trick. It is laid out at the size it grows to while held, so that it is sharp then.
SceneObject {
    name: "lastroundcardobj"
    active: false
    width: 300
    height: 186
    scale: 0.9
    transformOrigin: Item.BottomLeft
    pointer: SceneObject.Button

    Panel {
        id: panel

        readonly property real detail: parent.pressed ? 2 : 1

        width: 300 * detail
        height: 186 * detail
        scale: 1 / detail
        transformOrigin: Item.TopLeft
        radius: 20 * detail
        rim: 3 * detail
        pointer: SceneObject.None

        Label { y: 5 * panel.detail; width: parent.width; size: 24 * panel.detail; tint: Theme.sand; text: "الأكلة السابقة" }
        Repeater {
            model: 4
            Sprite {
                required property int index
                tag: "lastroundcard"
                z: 4 - index
                x: (10 + (3 - index) * 58) * panel.detail
                y: 38 * panel.detail
                width: 106 * panel.detail
                height: 143 * panel.detail
                underlay: "table/card_shadow"
                margin: 7 * panel.detail
            }
        }
    }
}
