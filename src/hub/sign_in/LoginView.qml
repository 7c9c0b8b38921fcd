import QtQuick
import Qorva
import "../../widgets"
import "../../lobby/account"
import "../../lobby/shell"

// The hub's sign-in screen, which is also its profile: the ways to sign in, or the user's picture and name.
Dialog {
    id: view

    property bool isProfileOpened: false
    property bool guest: false

    name: "loginview"
    title: isProfileOpened ? "حسابي" : naming.active ? "اختر اسمك" : "تسجيل الدخول"
    closeName: "closeLoginViewBtn"
    dim: 0.86
    panelWidth: 1280
    panelHeight: 660

    SceneObject {
        name: "signInPage"
        anchors.fill: parent
        active: !naming.active

        Sprite { x: 636; y: 10; width: 520; height: 346; sprite: "brand/hub_logo" }
        Label { x: 636; y: 366; width: 520; wrap: true; bold: false; size: 29; tint: Theme.sand; text: "حساب واحد لكل ألعابنا،\nورصيد ترحيبي لكل لاعب جديد" }
        SignInButtons { x: 30; anchors.verticalCenter: parent.verticalCenter }
    }
    SceneObject {
        id: naming

        name: "setmynameview"
        anchors.fill: parent
        active: false

        Baize {
            x: 746
            y: 16
            width: 410
            height: 490

            Sprite { y: 6; width: 410; height: 410; opacity: 0.5; sprite: "table/rays" }
            Portrait { x: 65; y: 70; width: 280; pictureName: "loginImage" }
            Sprite { x: 61; y: 372; width: 288; height: 24; sprite: "ornaments/divider" }
            Label { y: 402; width: parent.width; display: true; size: 36; shadow: true; tint: Theme.goldLight; text: "أهلاً بك" }
        }
        Label { x: box.x; y: box.y - 64; width: box.width; size: 30; tint: Theme.sand; text: "الاسم الذي يراه اللاعبون" }
        // The status line is red, which needs a light ground.
        Plate { x: box.x + 30; y: box.y + 113; width: box.width - 60; height: 52; radius: 26; color: Theme.cream }
        NameBox { id: box; x: 50; y: confirming || signOut.active ? 90 : 200; statusColor: "red"; buttonY: 230 }
        GameButton {
            id: signOut

            name: "signOutbtn"
            x: box.x + 110
            y: box.y + 230
            width: 420
            height: 112
            kind: "red"
            size: 36
            text: "تسجيل الخروج"
            sprite: "icons/logout"

            Label { x: -130; y: 134; width: 680; active: view.guest; size: 26; bold: false; tint: Theme.sand; text: "حساب الضيف لا يمكن استعادته بعد الخروج منه" }
        }
    }
}
