import QtQuick
import Qorva
import "../../widgets"

// The name field over its status line, and the confirm button at `buttonY`.
SceneObject {
    id: box

    property color statusColor: "#FFEA9B"
    property real buttonX: (width - confirm.width) / 2
    property real buttonY: 190
    readonly property bool confirming: confirm.active

    name: "loginnameboxview"
    implicitWidth: 640
    implicitHeight: 300

    InputField {
        id: field

        name: "NameInputText"
        width: parent.width
        height: 104
        size: 40
        inset: 76
        align: TextInput.AlignHCenter
        selectsAllOnFocus: true
        placeholder: interactable ? "اكتب اسمك" : ""

        Sprite { x: 24; y: 31; width: 42; height: 42; active: field.interactable; sprite: "icons/edit"; tint: Theme.bronze }
    }
    Label { name: "setmynamelowertext"; y: 116; width: parent.width; size: 28; bold: false; tint: box.statusColor }
    GameButton {
        id: confirm

        property bool renaming: false

        name: "setmynamebtn"
        tag: "noInteractableChange"
        active: false
        x: box.buttonX
        y: box.buttonY
        width: 420
        height: 112
        kind: "green"
        text: renaming ? "حفظ الاسم" : "ابدأ اللعب"
        sprite: "icons/check"
    }
}
