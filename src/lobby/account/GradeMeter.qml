import QtQuick
import Qorva
import "../../widgets"

// The grade class as a shield and a word, and the step within it as stars.
SceneObject {
    id: meter

    name: "gradeMeter"
    width: 250
    height: 100

    Sprite { anchors.right: parent.right; width: meter.height; height: width; sprite: meter.sprite }
    Label { name: "text"; x: 12; y: meter.height * 0.08; width: meter.width - meter.height - 12; height: meter.height * 0.42; size: meter.height * 0.27; tint: Theme.goldLight }
    Sprite { name: "image"; x: 12; y: meter.height * 0.52; width: meter.width - meter.height - 12; height: meter.height * 0.33 }
}
