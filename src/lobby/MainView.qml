import QtQuick
import Qorva
import "../widgets"
import "account"
import "menu"
import "shell"

SceneObject {
    id: view

    property bool signedIn: false
    // What a screen taller than 16:9 has to spare.
    readonly property real spare: height - 1080

    component Chip: Plate {
        height: 92
        radius: 46
        color: Theme.walnut
        color2: Theme.walnutDark
        rim: 3
        rimColor: Theme.gold
        rimColor2: Theme.bronze
        scale: pressed ? 0.97 : 1
    }
    component Tab: SceneObject {
        id: tab

        property bool chosen

        width: 340
        height: 92

        Plate { anchors.fill: parent; anchors.margins: 8; active: tab.chosen; radius: 38; color: Theme.ruby; color2: "#6E1512"; rim: 2; rimColor: Theme.gold; gloss: 0.15 }
        Label { y: tab.chosen ? -5 : -2; width: parent.width; height: parent.height; size: tab.chosen ? 34 : 28; text: tab.text; tint: tab.chosen ? "#FECB0A" : "white"; shadow: true }
    }

    name: "mainView"
    anchors.fill: parent

    Backdrop { sprite: "backgrounds/lobby" }
    Plate { width: parent.width; height: 300; color: "#E0140903"; color2: "#00140903" }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8 + view.spare * 0.14
        width: 480 + view.spare * 0.4
        height: width * 2 / 3

        Sprite { name: "logoQorva"; anchors.fill: parent; sprite: "brand/logo" }
        Sprite { name: "logoTarneeb"; anchors.fill: parent; sprite: "brand/logo_tarneeb" }
    }

    SceneObject {
        name: "tabPages"
        y: 338 + view.spare * 0.6
        width: parent.width
        height: 590

        SceneObject {
            id: tables

            name: "tablestab"
            anchors.fill: parent

            Row {
                anchors.centerIn: parent
                layoutDirection: Qt.RightToLeft
                spacing: 44

                ModeCard { name: "singleButton"; logoName: "singleLogo_Button"; sprite: "lobby/mode_computer"; light: "#1B8C6C"; dark: Theme.feltDark; title: "ضد الكمبيوتر"; text: "ابدأ فوراً، ولو بلا إنترنت" }
                ModeCard { name: "socialButton"; logoName: "socialLogo_Button"; sprite: "lobby/mode_social"; light: "#B5332A"; dark: "#4E0F0C"; title: "لعب جماعي"; text: "نافس لاعبين من مستواك"; locked: !view.signedIn }
                ModeCard { name: "privateButton"; logoName: "privateLogo_Button"; sprite: "lobby/mode_private"; light: "#2A68A8"; dark: "#0E2444"; title: "جلسة خاصة"; text: "اجمع أصدقاءك بكود أو رابط"; locked: !view.signedIn }
            }
        }
    }
    Chip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 958 + view.spare * 0.76
        width: 680

        Tab { name: "tablesword"; x: 340; chosen: tables.active; text: "طاولات اللعب" }
        Tab { name: "topplayersword"; chosen: !tables.active; text: "أفضل اللاعبين" }
    }

    Chip {
        name: "profileButton"
        tag: "opensProfile"
        x: parent.width - width - 36
        y: 40
        width: 490
        height: 132
        radius: 66

        // Interactable shows the VIP look.
        Plate {
            name: "profileButtonStrokeName"
            active: view.signedIn
            x: 22
            y: 8
            width: 318
            height: 58
            radius: 29
            interactable: false
            color: interactable ? "#40F0BE4E" : "transparent"
            rim: interactable ? 3 : 0
            rimColor: Theme.goldLight
            rimColor2: Theme.goldDark
        }
        Label { name: "username"; x: 36; y: 10; width: 290; size: 32; align: Text.AlignRight; active: view.signedIn; tint: vip.active ? Theme.goldLight : Theme.cream }
        LevelMeter { x: 44; y: 64; width: 282; active: view.signedIn }
        Label { x: 36; width: 290; height: 128; active: !view.signedIn; text: "سجّل الدخول" }
        Portrait { id: portrait; x: 332; y: -18; width: 168; pictureName: "userimage"; frameName: "profileButtonStroke" }
        Sprite { id: vip; x: 446; y: -26; width: 64; height: 64; active: portrait.vip; sprite: "lobby/vip" }
        Plate {
            name: "onlineDot"
            x: 446
            y: 104
            width: 46
            height: 46
            radius: 23
            color: interactable ? "#35C08C" : Theme.ruby
            rim: 3
            rimColor: Theme.walnutDark

            Sprite { anchors.fill: parent; anchors.margins: 9; sprite: parent.interactable ? "icons/wifi" : "icons/wifi_off" }
        }
    }
    Chip {
        tag: "opensProfile"
        x: 470
        y: 56
        width: 224
        active: view.signedIn

        GradeMeter { x: 8; y: -4; width: 230 }
    }
    Chip {
        name: "coinsButton"
        x: 190
        y: 56
        width: 250
        active: view.signedIn

        Label { name: "coinsLbl"; x: 24; width: 140; height: 88; size: 36; tint: Theme.goldLight }
        Sprite { x: 166; y: -2; width: 96; height: 96; sprite: "lobby/coin" }
    }
    SideMenu { x: 36; y: 40 }
}
