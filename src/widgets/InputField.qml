import QtQuick
import Qorva

// The looks and the keyboard of a TextInput.
TextInputObject {
    id: field

    property string placeholder
    property int size: 36
    // The room left free on either side of the text.
    property int inset: 26
    property bool selectsAllOnFocus: false
    property int align: TextInput.AlignRight

    implicitWidth: 600
    implicitHeight: 92
    onEditingChanged: editing ? line.forceActiveFocus() : line.focus = false

    Plate {
        anchors.fill: parent
        radius: 22
        color: "#E9D8B4"
        color2: Theme.cream
        rim: 4
        rimColor: field.editing ? Theme.turquoise : Theme.bronze
        rimColor2: field.editing ? Theme.turquoise : Theme.gold
    }
    Label {
        anchors.fill: parent
        anchors.leftMargin: field.inset
        anchors.rightMargin: field.inset
        active: line.displayText === ""
        text: field.placeholder
        size: field.size * 0.85
        bold: false
        align: field.align
        tint: "#8C7355"
    }
    TextInput {
        id: line

        anchors.fill: parent
        anchors.leftMargin: field.inset
        anchors.rightMargin: field.inset
        clip: true
        enabled: field.interactable
        text: field.text
        maximumLength: field.characterLimit
        color: Theme.ink
        selectionColor: Theme.turquoise
        selectByMouse: true
        horizontalAlignment: field.align
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.textFont
        font.pixelSize: field.size
        font.hintingPreference: Font.PreferNoHinting
        onTextEdited: field.enter(text)
        onAccepted: field.submit()
        onFocusChanged: {
            field.editing = focus
            if (!focus) deselect()
            if (field.selectsAllOnFocus) Qt.callLater(() => line?.focus && line.selectAll())
        }
    }
}
