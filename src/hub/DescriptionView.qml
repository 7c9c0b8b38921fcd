import QtQuick
import Qorva
import "../widgets"

// What a game is, with the button that starts it.
Dialog {
    name: "descriptionView"
    closeName: "closeDescription"
    panelWidth: 1480
    panelHeight: 820

    Sprite { name: "description_GameLogo"; x: parent.width - width - 50; y: 44; width: 400; height: 400 }
    GameButton {
        name: "description_PlayButton"
        x: parent.width - width - 50
        y: 530
        width: 400
        height: 128
    }
    Sprite {
        id: picture

        name: "description_GameDescription"
        x: 24
        y: 24
        width: 832
        height: 468
        radius: 28
        fill: Sprite.Cover

        Plate { anchors.fill: parent; radius: 28; rim: 4; rimColor: Theme.goldLight; rimColor2: Theme.bronze }
    }
    Label { name: "description_Text"; x: picture.x; y: 506; width: picture.width; height: 190; wrap: true; bold: false; size: 30 }
}
