import QtQuick
import Qorva
import "../widgets"

SceneObject {
    anchors.fill: parent

    Backdrop { sprite: "backgrounds/lobby" }
    Sprite { name: "logoQorva"; anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 320; sprite: "brand/logo" }
    Sprite { name: "logoTarneeb"; anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 320; sprite: "brand/logo_tarneeb" }
    SceneObject { name: "onlineDot" }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 100
        layoutDirection: Qt.RightToLeft
        spacing: 44

        ModeCard { name: "singleButton"; logoName: "singleLogo_Button"; sprite: "lobby/mode_computer"; light: "#1B8C6C"; dark: Theme.feltDark; title: "ضد الكمبيوتر"; text: "ابدأ فوراً، ولو بلا إنترنت"; call: "العب" }
        ModeCard { name: "socialButton"; logoName: "socialLogo_Button"; sprite: "lobby/mode_social"; light: "#B5332A"; dark: "#4E0F0C"; title: "لعب جماعي"; text: "نافس لاعبين من مستواك"; call: "العب" }
        ModeCard { name: "privateButton"; logoName: "privateLogo_Button"; sprite: "lobby/mode_private"; light: "#2A68A8"; dark: "#0E2444"; title: "جلسة خاصة"; text: "اجمع أصدقاءك برمز أو رابط"; call: "العب" }
    }
}
