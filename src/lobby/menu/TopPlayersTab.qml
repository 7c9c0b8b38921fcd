import QtQuick
import Qorva
import "../../widgets"
import ".."

SceneObject {
    name: "topplayerstab"
    anchors.fill: parent

    Row {
        anchors.centerIn: parent
        layoutDirection: Qt.RightToLeft
        spacing: 44

        ModeCard { name: "generalBoardButton"; sprite: "lobby/trophy"; light: "#6B3FA0"; dark: "#271244"; title: "كل الأوقات"; text: "أصحاب أكبر رصيد في اللعبة"; call: "الترتيب" }
        ModeCard { name: "weekBoardButton"; sprite: "lobby/medal_silver"; light: "#1F948A"; dark: "#073A38"; title: "هذا الأسبوع"; text: "سباق جديد كل أسبوع"; call: "الترتيب" }
        ModeCard { name: "monthBoardButton"; sprite: "lobby/medal_gold"; light: "#B5332A"; dark: "#4E0F0C"; title: "هذا الشهر"; text: "الأكثر ربحاً منذ أول الشهر"; call: "الترتيب" }
    }
}
