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

    // The list of messages beside the table, open from the start, which its toggle closes and opens.
    SceneObject {
        name: "chatmask"
        x: 62
        y: 196
        width: 440
        height: 150
        clip: true

        MyScrollView {
            name: "chatscroll"
            width: parent.width
            height: parent.height
            contentHeight: layout.height

            SceneObject { id: layout; name: "chatmessageslayout"; width: parent.width; height: childrenRect.height }
        }
    }

    ChatButton { name: "emojiBtn"; sprite: "icons/emoji"; place: 0 }
    ChatButton { name: "phrasesBtn"; sprite: "icons/phrases"; place: 1 }
    ChatButton { id: textButton; name: "openclosechatbtn"; sprite: "icons/chat"; place: 2 }
    // Beside the text chat's button where there is one.
    ChatButton { name: "chatlistbtn"; sprite: "icons/menu"; place: textButton.active ? 3 : 2 }

    SceneObject { name: "chatPanels"; anchors.fill: parent }
}
