import QtQuick
import Qorva
import "../../widgets"
import "../shell"

Dialog {
    id: dialog

    property string accountType
    // Another player's card: their picture and name alone.
    property bool card: false
    readonly property bool signingIn: changeName.active && !card

    component Figure: Well {
        property string caption

        height: 168

        Label { y: 8; width: parent.width; size: 24; bold: false; tint: Theme.sand; text: parent.caption }
    }

    name: "profileview"
    z: 11
    title: card ? "بطاقة اللاعب" : signingIn ? "أهلاً بك" : "ملفي الشخصي"
    closeName: "closeProfileDialogueBtn"
    panelWidth: card ? 720 : signingIn ? 1100 : 1240
    panelHeight: card ? 620 : !signingIn ? 790 : nameBox.confirming ? 530 : 410

    Portrait {
        visible: !dialog.card
        anchors.right: parent.right
        anchors.rightMargin: dialog.signingIn ? 30 : 100
        width: 250
        pictureName: "imageProfile"
        frameName: "profileStroke"

        SceneObject {
            id: edit

            name: "editProfileImageBtn"
            anchors.fill: parent

            IconButton { x: -6; y: 172; width: 84; kind: "gold"; sprite: "icons/picture"; pointer: SceneObject.None }
        }
    }
    // The frame of the name, sprite "WriteNameBkgSpriteVip" for a VIP and "WriteNameBkgSprite" otherwise.
    Plate {
        name: "profileStrokeName"
        readonly property bool vip: sprite === "WriteNameBkgSpriteVip"

        visible: !dialog.card && vip
        x: nameBox.x - 10
        y: nameBox.y - 10
        width: nameBox.width + 20
        height: 124
        radius: 32
        color: "#30F0BE4E"
        rim: 4
        rimColor: Theme.goldLight
        rimColor2: Theme.goldDark
        sprite: "WriteNameBkgSprite"
    }
    NameBox {
        id: nameBox

        visible: !dialog.card
        x: dialog.signingIn ? 36 : 100
        y: 56
        buttonX: (parent.width - 420) / 2 - x
        buttonY: parent.height - 112 - y
    }
    SceneObject { id: changeName; name: "profile_ChangeName" }

    SceneObject {
        name: "profileCard"
        anchors.fill: parent
        active: dialog.card

        Portrait { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 320; pictureName: "userimage" }
        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 356
            width: 460
            height: 100

            Label { name: "name"; anchors.fill: parent; anchors.margins: 10; size: 44; tint: Theme.goldLight }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 280
        visible: !dialog.signingIn && !dialog.card
        layoutDirection: Qt.RightToLeft
        spacing: 14

        Figure { caption: "الدرجة"; width: 260; GradeMeter { x: 6; y: 52; width: 240 } }
        Figure { caption: "المستوى"; width: 270; LevelMeter { x: 18; y: 68; width: 234; height: 66 } }
        Figure {
            caption: "العملات"
            width: 240

            Sprite { x: 160; y: 68; width: 64; height: 64; sprite: "lobby/coin" }
            Label { name: "coinsLbl"; x: 12; y: 62; width: 144; height: 72; size: 38; tint: Theme.goldLight }
        }
        Figure { caption: "فوز"; width: 150; Label { name: "winsLbl"; x: 10; y: 62; width: 130; height: 72; size: 44; tint: "#6FE0B0" } }
        Figure { caption: "خسارة"; width: 150; Label { name: "losesLbl"; x: 10; y: 62; width: 130; height: 72; size: 44; tint: "#FF9585" } }
    }
    Plate {
        name: "profile_Guest"
        visible: !dialog.card
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 }
        height: 170
        radius: 26
        color: Theme.feltLight
        color2: Theme.feltDark
        rim: 2
        rimColor: "#90F0BE4E"

        Sprite { x: parent.width - 150; y: 22; width: 126; height: 126; sprite: "lobby/coins" }
        Label { x: 340; y: 24; width: parent.width - 510; size: 34; align: Text.AlignRight; tint: Theme.goldLight; text: "أنت تلعب كضيف" }
        Label { x: 340; y: 90; width: parent.width - 510; size: 26; bold: false; align: Text.AlignRight; text: "سجّل لتحفظ نقاطك وتغيّر اسمك متى شئت" }
        GameButton { name: "linkGuestBtn"; x: 28; y: 34; width: 290; height: 104; text: "سجل الان" }
    }
    Well {
        name: "profile_Vip"
        visible: !dialog.card
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 }
        height: 170

        Sprite {
            x: parent.width - 130
            y: 43
            width: 84
            height: 84
            tint: Theme.goldLight
            sprite: "icons/" + ({ Facebook: "facebook", Gmail: "google", Apple: "apple" }[dialog.accountType] ?? "user")
        }
        Label { x: 40; y: 24; width: parent.width - 210; size: 34; align: Text.AlignRight; tint: Theme.goldLight; text: "عضو مسجّل" }
        Label { x: 40; y: 90; width: parent.width - 210; size: 26; bold: false; align: Text.AlignRight; text: "نقاطك ومستواك محفوظة في حسابك، وتجدها على أي جهاز تدخل منه" }
    }
}
