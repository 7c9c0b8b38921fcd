import QtQuick
import Qorva
import "../widgets"
import "../lobby/shell"

// The signed-in user's picture and name (its `text`), or the call to sign in.
Plate {
    id: button

    name: "profileButton"
    width: 430
    height: 112
    radius: 56
    color: Theme.walnut
    color2: Theme.walnutDark
    rim: 3
    rimColor: Theme.gold
    rimColor2: Theme.bronze
    scale: pressed ? 0.97 : 1

    Shadow { radius: 56 }
    Label { x: 36; width: 250; height: 108; size: 33; text: button.text }
    Portrait { x: 294; y: -16; width: 144; pictureName: "userImage" }
}
