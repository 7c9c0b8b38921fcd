import QtQuick
import Qorva

// What a list shows in place of its rows: a picture (`sprite`) over a few words (`text`).
SceneObject {
    id: empty

    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        visible: empty.text !== ""
        spacing: 22

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 400; height: 300; sprite: empty.sprite }
        Label { width: empty.width - 120; wrap: true; bold: false; size: 33; text: empty.text }
    }
}
