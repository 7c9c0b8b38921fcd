import QtQuick
import Qorva

// A player's round picture in its frame, which is the VIP one while the frame is interactable.
Item {
    id: portrait

    property alias pictureName: picture.name
    property alias frameName: frame.name
    readonly property bool vip: frame.interactable

    width: 160
    height: width

    Sprite { id: picture; anchors.centerIn: parent; width: portrait.width * 0.82; height: width; radius: width / 2; fill: Sprite.Cover; sprite: "avatar" }
    Sprite { id: frame; anchors.fill: parent; interactable: false; sprite: interactable ? "table/frame_vip" : "table/frame_plain" }
}
