import QtQuick
import Qorva
import "../../widgets"

Dialog {
    name: "waitLastGameEndView"
    z: 5
    title: "انتظر قليلاً"
    closeName: "hideWaitLastGameEndView"
    panelWidth: 940
    panelHeight: 660

    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 320
        height: 320
        radius: 160
        color: Theme.feltLight
        color2: Theme.feltDark
        rim: 8
        rimColor: Theme.goldLight
        rimColor2: Theme.bronze

        Sprite { x: 132; y: 32; width: 56; height: 56; sprite: "icons/clock"; tint: Theme.gold }
        Label { name: "timerWaitLastGameEnd"; y: 80; width: parent.width; size: 100; shadow: true }
        Label { y: 228; width: parent.width; size: 30; tint: Theme.goldLight; text: "ثانية" }
    }
    Label {
        y: 352
        width: parent.width
        height: 160
        wrap: true
        bold: false
        size: 32
        text: "خرجت من عدة جلسات قبل نهايتها.\nيعود اللعب الجماعي عند انتهاء العدّ."
    }
}
