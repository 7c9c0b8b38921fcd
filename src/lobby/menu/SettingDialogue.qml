import QtQuick
import Qorva
import "../../widgets"

Dialog {
    component Heading: Label {
        x: 20
        width: parent.width - 40
        size: 30
        align: Text.AlignRight
        tint: Theme.goldLight
    }
    component MailButton: GameButton {
        width: 306
        height: 92
        size: 26
        kind: "wood"
    }
    component PageButton: IconButton { width: 76 }

    name: "SettingDialogue"
    title: "الإعدادات"
    closeName: "closeSettingDialogue"
    panelWidth: 1420
    panelHeight: 860

    Heading { text: "لون الطاولة" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 62
        layoutDirection: Qt.RightToLeft
        spacing: 18

        // The chosen background is the one that cannot be pressed.
        Repeater {
            model: 6

            Plate {
                id: felt

                required property int index

                name: "settingBkg" + index
                tag: "noInteractableChange"
                text: index
                width: 198
                height: 140
                radius: 24
                color: interactable ? Theme.bronze : Theme.goldLight
                scale: pressed ? 0.95 : 1

                Sprite { anchors.fill: parent; anchors.margins: felt.interactable ? 3 : 7; radius: 24 - anchors.margins; fill: Sprite.Cover; sprite: "PlayBackgrounds/" + felt.index }
                Plate {
                    anchors.centerIn: parent
                    active: !felt.interactable
                    width: 64
                    height: 64
                    radius: 32
                    color: Theme.goldLight
                    color2: Theme.goldDark

                    Sprite { anchors.fill: parent; anchors.margins: 13; sprite: "icons/check"; tint: Theme.ink }
                }
            }
        }
    }
    Well {
        x: 668
        y: 240
        width: 629
        height: 140

        Label { x: 330; width: 265; height: 136; size: 32; align: Text.AlignRight; tint: Theme.goldLight; text: "الصوت" }
        GameButton {
            property bool muted: false

            name: "settingSoundButton"
            x: 22
            y: 24
            width: 270
            height: 96
            size: 30
            kind: muted ? "red" : "green"
            text: muted ? "مكتوم" : "يعمل"
            sprite: muted ? "icons/sound_off" : "icons/sound_on"
        }
    }
    Well {
        x: 19
        y: 240
        width: 629
        height: 140

        Label { x: 310; width: 285; height: 136; size: 32; align: Text.AlignRight; tint: Theme.goldLight; text: "الصور المحفوظة" }
        GameButton { name: "ClearCache"; tag: "noInteractableChange"; x: 22; y: 24; width: 270; height: 96; size: 30; kind: "wood"; text: interactable ? "مسح" : "تم المسح" }
    }
    Heading { y: 412; text: "تواصل معنا" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 474
        layoutDirection: Qt.RightToLeft
        spacing: 18

        MailButton { name: "conatctEmailBtn"; text: "راسلنا"; sprite: "icons/mail" }
        MailButton { name: "suggestEmailBtn"; text: "اقتراح"; sprite: "icons/star" }
        MailButton { name: "reportEmailBtn"; text: "ابلاغ عن مشكلة"; sprite: "icons/warning" }
        MailButton { name: "kavrinEmailBtn"; text: "فريق التطوير"; sprite: "icons/users" }
    }
    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 596; width: 480; height: 40; sprite: "ornaments/divider" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 646
        layoutDirection: Qt.RightToLeft
        spacing: 16

        Label { height: 78; size: 26; bold: false; tint: Theme.sand; text: "الإصدار" }
        Label { name: "versionNo"; height: 78; size: 26; tint: Theme.sand }
        PageButton { name: "facebook_game"; sprite: "icons/facebook" }
        PageButton { name: "instagram_game"; sprite: "icons/picture" }
        PageButton { name: "twitter_game"; sprite: "icons/chat" }
        PageButton { name: "studio_website"; sprite: "icons/globe" }
    }
}
