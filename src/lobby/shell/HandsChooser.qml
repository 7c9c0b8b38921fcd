import QtQuick
import Qorva
import "../../widgets"

// The caption and buttons for the length of a game, 640 by 230.
SceneObject {
    id: chooser

    property string suffix  // of the objects' names: "", "_private" or "_single"
    // Whether the dialog has the button for a game to the total; Tarneeb is always played to 31, shown lit on it.
    property bool offersTotal: true
    property bool tarneeb: false

    component Choice: GameButton {
        id: choice

        property int shots
        property string figure
        property string caption
        property bool chosen: false
        property bool lit: chosen

        tag: "shotsButton"
        width: 196
        height: 164
        radius: 28
        kind: lit ? "gold" : "wood"

        Label { y: 6; width: parent.width; height: 90; size: 64; text: choice.figure; tint: choice.colors[4] }
        Label { x: 10; y: 94; width: parent.width - 20; size: 26; text: choice.caption; tint: choice.colors[4] }
    }

    name: "handsChooser"
    implicitWidth: 640
    implicitHeight: 230

    Label {
        name: "methodOfPlayWord" + chooser.suffix
        active: !chooser.tarneeb
        width: parent.width
        size: 30
        tint: Theme.sand
        text: "طريقة اللعب"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: chooser.tarneeb ? 33 : 62
        layoutDirection: Qt.RightToLeft
        spacing: 26

        Choice { name: "OneShotBtn" + chooser.suffix; active: !chooser.tarneeb; shots: 1; figure: "1"; caption: "جولة واحدة" }
        Choice { name: "FiveShotBtn" + chooser.suffix; active: !chooser.tarneeb; shots: 5; figure: "5"; caption: "خمس جولات" }
        Choice {
            name: "scoreShotBtn" + chooser.suffix
            active: chooser.offersTotal
            width: chooser.tarneeb ? 360 : 196
            enabled: !chooser.tarneeb
            lit: chosen || chooser.tarneeb
            shots: 6
            figure: chooser.tarneeb ? "31" : "25"
            caption: chooser.tarneeb ? "اللعب حتى 31 نقطة" : "حتى 25 نقطة"
        }
    }
}
