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

        Portrait { x: 780; y: 60; width: 360; pictureName: "loginImage" }
        // The status line is red, which needs a light ground.
        Plate { x: box.x; y: box.y + 70; width: box.width; height: 104; radius: 22; color: "#E9D8B4"; color2: Theme.cream; rim: 3; rimColor: Theme.bronze }
        NameBox { id: box; x: 50; y: 70; statusColor: "red"; buttonY: 240 }
        GameButton { name: "signOutbtn"; x: box.x + 110; y: box.y + 240; width: 420; height: 112; kind: "red"; text: "تسجيل الخروج"; sprite: "icons/logout"

            Label { x: -130; y: 124; width: 680; active: view.guest; size: 24; bold: false; tint: Theme.sand; text: "حساب الضيف لا يمكن استعادته بعد الخروج منه" }
        }
    }
}
