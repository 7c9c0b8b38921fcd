import QtQuick
import Qorva
import "../../../widgets"

// The chat's three buttons, and the layers into which its bubbles and panels are put.
Item {
    id: chat

    component ChatButton: IconButton {
        // From the right.
        property int place

        x: chat.width - 172 - place * 112
        y: chat.height - 424
    }

    anchors.fill: parent

    SceneObject { name: "chatBubbles"; anchors.fill: parent }

    ChatButton { name: "emojiBtn"; sprite: "icons/emoji"; place: 0 }
    ChatButton { name: "phrasesBtn"; sprite: "icons/phrases"; place: 1 }
    ChatButton { name: "openclosechatbtn"; sprite: "icons/chat"; place: 2 }

    SceneObject { name: "chatPanels"; anchors.fill: parent }
}
