import QtQuick
import Qorva
import "../../../widgets"
import "../../shell"

// A player that the search has found.
SceneObject {
    width: 222
    height: 236
    scale: pressed ? 0.95 : 1

    Portrait { x: 31; y: 15; pictureName: "playerimage" }
    Label { name: "name"; x: 10; y: 180; width: parent.width - 20; size: 28 }
}
