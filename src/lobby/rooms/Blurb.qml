import QtQuick
import Qorva
import "../../widgets"

// A few words on a way to play, below its logo.
Well {
    id: blurb

    width: 360
    height: 324

    Sprite { x: 36; y: 26; width: 288; height: 24; sprite: "ornaments/divider" }
    Label { x: 24; width: 312; height: parent.height; wrap: true; bold: false; size: 28; tint: Theme.sand; text: blurb.text }
    Sprite { x: 36; y: parent.height - 50; width: 288; height: 24; sprite: "ornaments/divider" }
}
