import QtQuick
import "../../widgets"

// The template of the floating button's children.
IconButton {
    kind: "gold"
}
