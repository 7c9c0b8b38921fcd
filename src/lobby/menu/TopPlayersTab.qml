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

        ModeCard { name: "generalBoardButton"; logoWidth: 340; sprite: "lobby/trophy"; light: "#6B3FA0"; dark: "#271244"; title: "كل الأوقات"; text: "أصحاب أكبر رصيد في اللعبة"; call: "الترتيب" }
        ModeCard { name: "weekBoardButton"; logoWidth: 340; sprite: "table/medal_gold"; light: "#1F948A"; dark: "#073A38"; title: "هذا الأسبوع"; text: "سباق جديد كل أسبوع"; call: "الترتيب" }
        ModeCard { name: "monthBoardButton"; logoWidth: 340; sprite: "table/crown"; light: "#B5332A"; dark: "#4E0F0C"; title: "هذا الشهر"; text: "الأكثر ربحاً منذ أول الشهر"; call: "الترتيب" }
    }
}
