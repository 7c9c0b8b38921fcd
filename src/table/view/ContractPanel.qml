import QtQuick
import Qorva
import "../../widgets"

// The hand's bid and trump.
Panel {
    name: "selectedorderview"
    active: false
    width: 220
    height: 104
    radius: 52
    rim: 4

    Sprite { name: "cutterselected"; x: 10; y: 10; width: 84; height: 84 }
    Label { x: 98; y: 5; width: 96; size: 24; tint: Theme.sand; text: "الطلب" }
    Label { shadow: true; name: "orderselectedlbl"; x: 98; y: 32; width: 96; size: 48; tint: Theme.goldLight }
}
