import QtQuick
import Qorva
import "../../widgets"

// A line about the connection. It takes no taps, so the table stays usable beneath it.
Panel {
    id: notice

    property alias iconName: icon.name

    active: false
    width: words.width + 150
    height: 84
    radius: 42
    rim: 4
    pointer: SceneObject.None

    Label { id: words; x: 42; height: parent.height - 4; size: 30; text: notice.text }
    Sprite { id: icon; x: parent.width - 88; y: 18; width: 48; height: 48; sprite: notice.sprite; tint: Theme.goldLight }
}
