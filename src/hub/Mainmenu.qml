import QtQuick
import Qorva
import "../widgets"
import "../lobby/shell"
import "sign_in"

// The hub edition's menu, from back to front.
SceneObject {
    id: menu

    // Larger than the screen, which it must still cover when it shrinks.
    Backdrop {
        name: "background"
        anchors.leftMargin: -menu.width * 0.033
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: -menu.height * 0.033
        anchors.bottomMargin: anchors.topMargin
        sprite: "backgrounds/hub"
    }
    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: games.top
        width: height * 1.5
        height: Math.min(games.y - 16, 440)
        sprite: "brand/hub_logo"
    }
    GameList { id: games; y: menu.height * 0.5 - 200; width: menu.width }
    OtherGames { anchors.horizontalCenter: parent.horizontalCenter; y: (games.y + games.height + menu.height - height) / 2 }
    ProfileButton { x: menu.width - width - 44; y: 36 }

    DescriptionView {}
    LoginView {}
    SceneObject { name: "popups"; anchors.fill: parent }
    Alert {}
    Plate { name: "fadeOutUIImage"; anchors.fill: parent; color: Theme.ink }
}
