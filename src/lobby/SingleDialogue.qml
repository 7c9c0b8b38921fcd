import QtQuick
import Qorva
import "../widgets"
import "shell"

Dialog {
    name: "singleDialogue"
    title: "ضد الكمبيوتر"
    closeName: "closeSingleDialogue"
    panelWidth: 1100
    panelHeight: 600

    LogoPlace { mode: "single"; x: parent.width - width - 24; y: 10 }
    Label { x: parent.width - width; y: 362; width: 388; wrap: true; bold: false; size: 26; tint: Theme.sand; text: "أنت وشريكك الآلي\nضد لاعبَين آليَّين" }
    HandsChooser { id: hands; x: 20; y: 20; width: 560; suffix: "_single"; offersTotal: false }
    // Tarneeb offers no choice here, so the button stands level with the logo.
    GameButton { name: "playSingleBtn"; tag: "noInteractableChange"; x: 91; y: hands.tarneeb ? 118 : 310; width: 418; height: 124; kind: "green"; text: "العب"; sprite: "icons/play" }
}
