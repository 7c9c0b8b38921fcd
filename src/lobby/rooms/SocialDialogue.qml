import QtQuick
import Qorva
import "../../widgets"
import "../shell"

Dialog {
    id: dialog

    property int level: 0
    property int shots: 5
    property bool announced: false

    name: "SocialGameDialogue"
    title: "لعب جماعي"
    closeName: "closeSocialDialogue"
    panelWidth: 1440
    panelHeight: 850

    LogoPlace { mode: "social"; x: 966; y: 6 }

    SceneObject {
        name: "SocialGameDialogue_GameData"
        anchors.fill: parent

        Blurb { x: 956; y: 376; text: "نجمعك بلاعبين اختاروا المستوى نفسه، ويكمل الكمبيوتر المقاعد الفارغة" }
        Well {
            x: 20
            y: 6
            width: 880
            height: 280

            Label { y: 12; width: parent.width; size: 30; tint: Theme.sand; text: "مستوى الجلسة" }
            IconButton { name: "decreasecoins"; tag: "noInteractableChange"; x: 44; y: 96; width: 112; kind: "gold"; sprite: "icons/minus" }
            IconButton { name: "increasecoins"; tag: "noInteractableChange"; x: 724; y: 96; width: 112; kind: "gold"; sprite: "icons/plus" }
            Sprite { x: 480; y: 64; width: 190; height: 190; sprite: "lobby/level_" + dialog.level }
            Label { id: level; name: "petconislbl"; x: 200; y: 104; width: 280; display: true; size: 64; shadow: true; tint: Theme.goldLight }
            Label { name: "coinspetlbl-animation"; active: false; y: level.y; width: level.width; display: true; size: 64; tint: Theme.goldLight }
        }
        HandsChooser { x: 140; y: 306 }
        GameButton {
            name: "playSocialBtn"
            tag: "noInteractableChange"
            x: 140
            y: 576
            width: 640
            height: 124
            kind: "green"
            size: 46
            text: "العب"
            sprite: "icons/play"
        }
    }

    SceneObject {
        name: "SocialGameDialogue_Loading"
        anchors.fill: parent
        active: false
        fadeReceivers: SceneObject.ButtonOpacityImage

        RoomTable {
            x: 10
            y: 14
            kind: "social"

            Label {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 16
                width: 400
                display: true
                shadow: true
                size: 34
                tint: Theme.goldLight
                text: dialog.announced ? "اكتملت الجلسة" : "نبحث عن لاعبين"
            }
        }
        Well {
            x: 956
            y: 376
            width: 360
            height: 176

            Sprite { x: 226; y: 28; width: 120; height: 120; sprite: "lobby/level_" + dialog.level }
            Label { x: 14; y: 26; width: 210; size: 38; tint: Theme.goldLight; text: level.text }
            Label {
                x: 14
                y: 96
                width: 210
                size: 27
                bold: false
                text: dialog.shots === 1 ? "جولة واحدة" : dialog.shots === 5 ? "خمس جولات" : dialog.shots === 6 ? "حتى 25 نقطة" : "حتى 31 نقطة"
            }
        }
        GameButton { name: "exitRoomButton"; active: !dialog.announced; x: 956; y: 588; width: 360; height: 108; kind: "red"; text: "خروج"; sprite: "icons/exit" }
        StartingSoon { active: dialog.announced; x: 956; y: 588 }
    }
}
