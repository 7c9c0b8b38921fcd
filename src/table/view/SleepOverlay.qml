import QtQuick
import Qorva
import "../../widgets"

// A tap anywhere on it wakes the player.
View {
    name: "sleepobj"
    dim: 0.55

    Panel {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70
        width: 760
        height: 330
        pointer: SceneObject.None

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: -90; width: 190; height: 190; sprite: "table/sleep" }
        Label { y: 108; width: parent.width; display: true; size: 48; tint: Theme.goldLight; shadow: true; text: "هل ما زلت معنا؟" }
        Label { y: 198; width: parent.width; size: 28; bold: false; text: "يلعب الكمبيوتر أوراقك حتى تعود" }
        Label { name: "taptoplay"; y: 246; width: parent.width; size: 30; tint: Theme.turquoise; text: "المس الشاشة للمتابعة" }
    }
}
