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
        width: 820
        height: 380
        pointer: SceneObject.None

        Trim {}
        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: -90; width: 190; height: 190; sprite: "table/sleep" }
        Label { y: 112; width: parent.width; display: true; size: 48; tint: Theme.goldLight; shadow: true; text: "هل ما زلت معنا؟" }
        Label { y: 208; width: parent.width; size: 30; bold: false; text: "يلعب الكمبيوتر أوراقك حتى تعود" }
        Label { name: "taptoplay"; y: 280; width: parent.width; size: 32; tint: "#8CF5E0"; text: "المس الشاشة للمتابعة" }
    }
}
