import QtQuick
import Qorva
import "shell"

// The lobby from back to front. Dialogs are put into the two layers when they are first opened.
SceneObject {
    MainView {}

    SceneObject { name: "playDialogs"; anchors.fill: parent }

    FlyingLogo { name: "singleLogo_Animater"; sprite: "lobby/mode_computer" }
    FlyingLogo { name: "socialLogo_Animater"; sprite: "lobby/mode_social" }
    FlyingLogo { name: "privateLogo_Animater"; sprite: "lobby/mode_private" }

    SceneObject { name: "popups"; anchors.fill: parent }

    OfflineBadge {}
    Alert {}
}
