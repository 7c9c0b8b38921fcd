import QtQuick
import Qorva
import "../../widgets"
import "../shell"

Dialog {
    id: dialog

    property bool announced: false

    name: "privateGameDialogue"
    title: "جلسة خاصة"
    closeName: "closePrivateDialogue"
    closable: !announced
    panelWidth: 1440
    panelHeight: 850

    SceneObject {
        name: "privateGameDialogue_GameData"
        anchors.fill: parent

        Blurb { x: 956; y: 376; text: "أنشئ جلسة وأرسل الكود لأصدقائك، أو ادخل بكود وصلك من صديق" }
        Well {
            x: 20
            y: 6
            width: 880
            height: 236

            InputField { name: "enterCodelbl"; x: 400; y: 34; width: 446; height: 100; size: 42; align: Text.AlignHCenter; placeholder: "كود الجلسة" }
            IconButton { name: "pasteCodeBtn"; x: 288; y: 32; sprite: "icons/paste" }
            GameButton { name: "enterRoomBtn"; tag: "noInteractableChange"; x: 34; y: 32; width: 238; height: 104; text: "دخول"; sprite: "icons/login" }
            Item {
                x: 20
                y: 162

                // Red reads badly on walnut, so a complaint gets a light ground.
                Plate { x: 14; width: 812; height: 54; radius: 27; active: status.tint.g < 0.5; color: Theme.cream }
                SceneObject {
                    id: status

                    name: "codeStatuslbl"

                    Label { width: 840; height: 50; size: 27; bold: status.tint.g < 0.5; tint: status.tint; text: status.text.trim() }
                }
            }
        }
        Well {
            x: 20
            y: 268
            width: 880
            height: 432

            HandsChooser { x: 120; y: 18; suffix: "_private" }
            GameButton { name: "createRoomBtn"; tag: "noInteractableChange"; x: 120; y: 282; width: 640; height: 120; kind: "green"; text: "أنشئ جلسة جديدة"; sprite: "icons/plus" }
        }
    }

    SceneObject {
        name: "privateGameDialogue_Loading"
        anchors.fill: parent
        active: false
        fadeReceivers: SceneObject.ButtonOpacityImage

        RoomTable {
            x: 10
            y: 14
            kind: "private"
            teams: true

            Label {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 16
                width: 400
                wrap: true
                shadow: true
                size: 28
                tint: Theme.goldLight
                text: !creator.active || dialog.announced ? "كل متقابلَين فريق"
                    : start.interactable ? "اسحب اللاعبين لترتيبهم\nكل متقابلَين فريق" : "جارى التحميل"
            }
        }
        SceneObject {
            id: creator

            name: "privateGameDialogue_Loading_Creator"
            x: 956
            active: false

            Well {
                y: 6
                width: 360
                height: 226

                Label { y: 16; active: !copied.active; width: parent.width; size: 30; tint: Theme.sand; text: "كود الجلسة" }
                Label { id: copied; name: "codeCopied"; y: 16; active: false; width: parent.width; size: 30; tint: Theme.turquoise; text: "تم نسخ الكود" }
                Plate {
                    x: 22
                    y: 80
                    width: 316
                    height: 122
                    radius: 22
                    color: Theme.cream
                    color2: "#E9D8B4"
                    rim: 4
                    rimColor: Theme.gold
                    rimColor2: Theme.bronze

                    Label { name: "privateRoomIdLbl"; x: 14; width: parent.width - 28; height: parent.height - 8; size: 72; tint: Theme.ink }
                }
            }
            GameButton { name: "shareCodeBtn"; y: 256; width: 360; text: "ادعُ أصدقاءك"; sprite: "icons/share"; size: 32 }
            GameButton { name: "copyCodeBtn"; y: 374; width: 360; kind: "wood"; text: "انسخ الكود"; sprite: "icons/copy"; size: 32 }
            Label { y: 486; width: 360; height: 80; size: 25; bold: false; tint: Theme.sand; text: "يكمل الكمبيوتر المقاعد الفارغة" }
            GameButton { id: start; name: "createGameBtn"; tag: "noInteractableChange"; active: !dialog.announced; y: 576; width: 360; height: 124; kind: "green"; size: 40; text: "ابدأ اللعب"; sprite: "icons/play" }
        }
        SceneObject {
            name: "privateGameDialogue_Loading_Player"
            x: 956
            active: false

            Label { y: 376; width: 360; height: 176; wrap: true; size: 29; bold: false; text: dialog.announced ? "اكتملت الجلسة.\nحظاً موفقاً!" : "في انتظار أن يبدأ\nصاحب الجلسة اللعب" }
            GameButton { name: "leaveRoomBtn"; active: !dialog.announced; y: 588; width: 360; height: 108; kind: "red"; text: "خروج"; sprite: "icons/exit" }
        }
        StartingSoon { active: dialog.announced; x: 956; y: 588 }
    }

    // The creator's page has no logo, and shows only its loading frame, small, beside the table.
    LogoPlace {
        mode: "private"
        x: creator.active ? 660 : 966
        y: creator.active ? -100 : 6
        scale: creator.active ? 0.22 : 1
        frameOnly: creator.active
    }
}
