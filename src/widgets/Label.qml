import QtQuick
import Qorva

// Plain text in the object's tint. Given a width, one line shrinks to fit and is then cut; with `wrap` it breaks.
SceneObject {
    id: label

    property int size: 32
    property bool bold: true
    property bool display: false  // the title face
    property bool wrap: false
    property bool shadow: false
    property int align: Text.AlignHCenter
    property alias maximumLineCount: line.maximumLineCount

    tint: Theme.cream
    implicitWidth: line.implicitWidth
    implicitHeight: wrap ? line.implicitHeight : Math.round(size * 1.5)

    Text {
        id: line

        width: label.width
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: label.display ? -label.size * 0.13 : 0  // the title face sits low
        text: label.text
        textFormat: Text.PlainText
        color: label.tint
        style: label.shadow ? Text.Raised : Text.Normal
        styleColor: "#C0140A04"
        horizontalAlignment: label.align
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        maximumLineCount: label.wrap ? 1000 : 1
        lineHeight: label.wrap ? 0.88 : 1
        elide: Text.ElideRight
        fontSizeMode: label.wrap ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: label.size * 0.65
        font.family: label.display ? Theme.titleFont : Theme.textFont
        font.pixelSize: label.size
        font.bold: label.bold
        font.hintingPreference: Font.PreferNoHinting
    }
}
