import QtQuick
import Qorva
import "../widgets"

SceneObject {
    Backdrop { sprite: "backgrounds/lobby" }
    Dialog {
        active: true
        title: "أهلاً بك في قورفا"
        closeName: "close"

        Column {
            anchors.centerIn: parent
            spacing: 24

            Label { width: 900; wrap: true; bold: false; text: "لعبة ورق لأربعة لاعبين في فريقين، يطلب كل لاعب من 7 إلى 13 ثم يختار الفائز بالطلب نوع القطع. Guest 1.41" }
            InputField { width: 900; placeholder: "اكتب اسمك" }
            Well { width: 900; height: 80 }
            Row {
                spacing: 20

                GameButton { width: 260; text: "العب"; sprite: "icons/play" }
                GameButton { width: 200; text: "موافق"; kind: "green" }
                GameButton { width: 200; text: "خروج"; kind: "red"; interactable: false }
                IconButton { sprite: "icons/settings" }
            }
        }
    }
}
