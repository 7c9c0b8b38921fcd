import QtQuick
import Qorva
import "../../../widgets"
import "../../shell"

// Another player's card.
Dialog {
    name: "playercard"
    z: 4
    title: "بطاقة اللاعب"
    closeName: "closeprofile"
    panelWidth: 720
    panelHeight: 620

    Portrait { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 320; pictureName: "userimage" }
    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 356
        width: 460
        height: 100

        Label { name: "name"; anchors.fill: parent; anchors.margins: 10; size: 44; tint: Theme.goldLight }
    }
}
