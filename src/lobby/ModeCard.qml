import QtQuick
import Qorva
import "../widgets"

// A large button of the main view: a picture in a gold frame, a title, a line of explanation and a call to press.
SceneObject {
    id: card

    property string logoName
    property string title
    property string call: "العب"
    // It needs an account, and a press leads to the sign-in instead.
    property bool locked: false
    property alias logoWidth: logo.width
    property color light
    property color dark

    width: 470
    height: 590
    pointer: SceneObject.Button
    scale: pressed ? 0.97 : 1

    Panel { anchors.fill: parent; radius: 44; rim: 6; pointer: SceneObject.None }
    Plate {
        x: 18
        y: 18
        width: parent.width - 36
        height: 322
        radius: 30
        color: card.light
        color2: card.dark
        rim: 2
        rimColor: "#90F0BE4E"
        gloss: 0.08

        Sprite { id: logo; name: card.logoName; anchors.centerIn: parent; width: 400; height: width * 0.75; sprite: card.sprite }
    }
    Label { x: 24; y: 342; width: parent.width - 48; height: 76; display: true; size: 42; text: card.title; tint: Theme.goldLight; shadow: true }
    Label { x: 24; y: 426; width: parent.width - 48; size: 27; bold: false; text: card.text; tint: Theme.sand }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 482
        width: 300
        height: 86
        size: 36
        pointer: SceneObject.None
        kind: card.locked ? "wood" : "gold"
        text: card.locked ? "سجّل الدخول" : card.call
        sprite: card.locked ? "icons/lock" : ""
    }
    SceneObject { anchors.fill: parent; active: card.locked; tag: "opensProfile" }
}
