import QtQuick
import Qorva
import "../../widgets"

// A round button, and the ribbon of further buttons that slides out from under it.
Item {
    component Entry: SceneObject {
        id: entry

        width: 128
        height: 138
        pointer: SceneObject.Button
        scale: pressed ? 0.93 : 1

        Sprite { x: 32; y: 16; width: 64; height: 64; sprite: entry.sprite; tint: Theme.goldLight }
        Label { x: 11; y: 84; width: 106; size: 24; text: entry.text }
    }

    width: 128

    Item {
        y: 60
        width: 128
        height: 660
        clip: true

        SceneObject {
            name: "menuBtnsHolder"
            y: -660
            width: 128
            height: entries.height + 76

            Plate { anchors.fill: parent; anchors.topMargin: -40; radius: 34; color: Theme.walnutDark; color2: Theme.walnut; rim: 3; rimColor: Theme.bronze; rimColor2: Theme.gold }
            Column {
                id: entries

                y: 68

                Entry { name: "settingsButton"; sprite: "icons/settings"; text: "الإعدادات" }
                Entry { name: "cupButton"; sprite: "icons/trophy"; text: "الترتيب" }
                Entry { name: "rulesword"; sprite: "icons/rules"; text: "القوانين" }
                Entry { name: "myRoomsButton"; sprite: "icons/users"; text: "غرفي" }
            }
        }
    }
    IconButton { name: "toggleSettingMenu"; x: -2; y: -8; width: 132; iconSize: 60; sprite: "icons/menu" }
}
