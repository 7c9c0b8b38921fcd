import QtQuick
import Qorva
import "../../widgets"

// The ways to sign in, 560 wide and up to 470 high.
SceneObject {
    name: "buttonsLoginView"
    implicitWidth: 560
    implicitHeight: Math.max(ways.height, 330)

    Column {
        id: ways

        anchors.verticalCenter: parent.verticalCenter
        visible: !waiting.active
        spacing: 22

        GameButton { id: guest; name: "loginguestbtn"; width: 560; height: 136; kind: "green"; text: "العب كضيف"; sprite: "icons/play" }
        Item {
            visible: guest.active
            width: 560
            height: 60

            Label { anchors.centerIn: parent; size: 27; bold: false; tint: Theme.sand; text: "أو سجّل الدخول لتحفظ تقدمك" }
        }
        GameButton { name: "loginfacebtn"; width: 560; height: 104; kind: "blue"; size: 33; text: "الدخول بحساب فيسبوك"; sprite: "icons/facebook" }
        GameButton { name: "logingmailbtn"; width: 560; height: 104; kind: "red"; size: 33; text: "الدخول بحساب جوجل"; sprite: "icons/google" }
        GameButton { name: "loginAppleBtn"; active: false; width: 560; height: 104; kind: "wood"; size: 33; text: "الدخول بحساب آبل"; sprite: "icons/apple" }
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
