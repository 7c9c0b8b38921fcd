import QtQuick
import Qorva
import "../../../widgets"

// The chat's three buttons, and the layers into which its bubbles and panels are put.
Item {
    id: chat

    // The middle of the lowest button.
    property point corner: Qt.point(width - 84, height - 330)

    component ChatButton: IconButton {
        property int floor

        x: chat.corner.x - width / 2
        y: chat.corner.y - height / 2 - floor * 114
    }

    anchors.fill: parent

    ChatButton { name: "emojiBtn"; sprite: "icons/emoji"; floor: 0 }
    ChatButton { name: "phrasesBtn"; sprite: "icons/phrases"; floor: 1 }
    ChatButton { name: "openclosechatbtn"; sprite: "icons/chat"; floor: 2 }

    SceneObject { name: "chatBubbles"; anchors.fill: parent }
    SceneObject { name: "chatPanels"; anchors.fill: parent }
}
