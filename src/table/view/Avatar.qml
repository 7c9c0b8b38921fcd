import QtQuick
import Qorva
import "../../widgets"

// A player's round picture in its frame, over a name plate. The plate's interactable look is the VIP look. The frame
// follows the plate, unless `vipFrame` is bound to `frameSwitched`, the frame's own switch.
SceneObject {
    id: avatar

    property alias imageName: picture.name
    property alias labelName: label.name
    property alias plateName: plate.name
    property alias frameName: frameSwitch.name
    property string frame: "table/frame_plain"
    property int nameSize: 26
    // Lies between the frame and the name plate.
    property alias ring: ringPlace.data
    readonly property bool vip: plate.interactable
    property alias frameSwitched: frameSwitch.interactable
    property bool vipFrame: vip

    height: width

    Shadow { radius: avatar.width / 2; feather: 22 }
    Sprite {
        id: picture
        anchors.centerIn: parent
        width: avatar.width * 0.84
        height: width
        radius: width / 2
        fill: Sprite.Cover
        sprite: "avatar"
    }
    SceneObject {
        id: frameSwitch
        interactable: false
        anchors.fill: parent

        Sprite { anchors.fill: parent; sprite: avatar.vipFrame ? "table/frame_vip" : avatar.frame }
    }
    Item { id: ringPlace; anchors.fill: parent }
    Plate {
        id: plate
        interactable: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: avatar.height - height * 0.55
        width: avatar.nameSize * 7.8
        height: avatar.nameSize * 1.7
        radius: height / 2
        color: interactable ? Theme.goldLight : Theme.walnutLight
        color2: interactable ? Theme.goldDark : Theme.walnutDark
        rim: 2.5
        rimColor: interactable ? Theme.cream : Theme.gold
        rimColor2: Theme.bronze

        Label {
            id: label
            x: 12
            width: parent.width - 24
            height: parent.height - 2
            size: avatar.nameSize
            tint: avatar.vip ? Theme.ink : Theme.cream
        }
    }
}
