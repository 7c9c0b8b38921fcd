import QtQuick
import Qorva
import "../../widgets"

// A line about the connection. It lies clear of the trick and takes no taps, so the table stays usable.
Panel {
    id: notice

    property alias iconName: icon.name

    active: false
    x: 690 - width
    width: words.width + 124
    height: 74
    radius: 37
    rim: 4
    pointer: SceneObject.None

    Label { id: words; x: 34; height: parent.height - 4; size: 27; text: notice.text }
    Sprite { id: icon; x: parent.width - 74; y: 15; width: 44; height: 44; sprite: notice.sprite; tint: Theme.goldLight }
}
