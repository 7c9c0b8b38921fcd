import QtQuick
import Qorva
import "../../../widgets"

PickPanel {
    id: panel

    // The chosen tab is the one that cannot be pressed.
    component Tab: Plate {
        id: tab

        y: 24
        width: 330
        height: 84
        radius: 26
        color: interactable ? Theme.walnut : Theme.goldLight
        color2: interactable ? Theme.walnutDark : Theme.goldDark
        rim: 3
        rimColor: interactable ? Theme.bronze : Theme.cream
        gloss: interactable ? 0 : 0.25

        Sprite { x: 240; y: 20; width: 44; height: 44; sprite: tab.sprite; tint: caption.tint }
        Label { id: caption; x: 40; width: 190; height: 80; text: tab.text; tint: tab.interactable ? Theme.sand : Theme.ink }
    }
    component Pictures: PickGrid {
        anchors.fill: parent
        anchors.margins: 14
        columns: 4
        cellHeight: height / 3
    }

    name: "phrasesView"
    width: 1100
    height: 590

    Tab { name: "textPhrasesBtn"; x: panel.width / 2 + 10; text: "عبارات"; sprite: "icons/phrases" }
    Tab { name: "voicePhrasesBtn"; x: panel.width / 2 - width - 10; text: "أصوات"; sprite: "icons/voice" }

    Well {
        anchors.fill: parent
        anchors.margins: 24
        anchors.topMargin: 126

        Pictures { name: "PhrasesScroll"; gridName: "phrasesGrid" }
        Pictures { name: "VoicesScroll"; gridName: "voicesGrid" }
    }
}
