import QtQuick
import Qorva

// A sunken place inside a panel, for a figure, a row or a list.
Plate {
    radius: 22
    color: "#B0140903"
    color2: "#70140903"
    rim: 2
    rimColor: "#70000000"
    rimColor2: "#50F0BE4E"
}
