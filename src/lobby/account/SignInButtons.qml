import QtQuick
import Qorva
import "../../widgets"

// The ways to sign in, 560 wide and up to 470 high.
SceneObject {
    component ProviderButton: GameButton {
        property bool available: true
        property string brandKind
        property string brand

        tag: "noInteractableChange"
        x: (560 - width) / 2
        width: available ? 560 : 440
        height: available ? 104 : 80
        opacity: available ? 1 : 0.55
        kind: available ? brandKind : "wood"
        size: available ? 33 : 25
        text: available ? "الدخول بحساب " + brand : brand + ": غير متاح"
    }

    name: "buttonsLoginView"
    implicitWidth: 560
    implicitHeight: Math.max(ways.height, 330)

    Column {
        id: ways

        readonly property bool anyProvider: facebook.available || google.available

        anchors.verticalCenter: parent.verticalCenter
        width: 560
        visible: !waiting.active
        spacing: 22

        GameButton { id: guest; name: "loginguestbtn"; tag: "noInteractableChange"; width: 560; height: 136; kind: "green"; text: "العب كضيف"; sprite: "icons/play" }
        Item {
            visible: guest.active || !ways.anyProvider
            width: 560
            height: 60

            Label { anchors.centerIn: parent; size: 27; bold: false; tint: Theme.sand; text: ways.anyProvider ? "أو سجّل الدخول لتحفظ تقدمك" : "الدخول بالحسابات غير مفعّل هنا" }
        }
        ProviderButton { id: facebook; name: "loginfacebtn"; brandKind: "blue"; brand: "فيسبوك"; sprite: "icons/facebook" }
        ProviderButton { id: google; name: "logingmailbtn"; brandKind: "red"; brand: "جوجل"; sprite: "icons/google" }
        ProviderButton { name: "loginAppleBtn"; active: false; brandKind: "wood"; brand: "آبل"; sprite: "icons/apple" }
    }
    SceneObject {
        id: waiting

        name: "signInWaiting"
        anchors.verticalCenter: parent.verticalCenter
        active: false
        width: parent.width
        height: cancel.active ? 330 : 200

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Label { y: 135; width: parent.width; size: 31; text: cancel.active ? "أكمل تسجيل الدخول في المتصفح" : "جارى التحميل" }
        GameButton { id: cancel; name: "cancelSignInBtn"; x: 130; y: 230; width: 300; kind: "wood"; text: "إلغاء" }
    }
}
