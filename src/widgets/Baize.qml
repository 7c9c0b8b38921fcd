import QtQuick
import Qorva

// A piece of the table's felt in a gold rim, to set a picture or a figure on.
Plate {
    radius: 28
    color: Theme.feltLight
    color2: Theme.feltDark
    rim: 3
    rimColor: Theme.gold
    rimColor2: Theme.bronze
}
