import QtQuick
import Qorva
import "../../widgets"

Dialog {
    name: "CoinsDialogue"
    title: "عملاتي"
    closeName: "closeCoinsDialogue"
    panelWidth: 1280
    panelHeight: 660

    Item {
        anchors.right: parent.right
        anchors.rightMargin: 20
        width: 340

        Sprite { x: 18; y: -32; width: 304; height: 304; opacity: 0.5; sprite: "table/glow" }
        Sprite { x: 50; y: 0; width: 240; height: 240; sprite: "lobby/coins" }
        Label { y: 244; width: parent.width; size: 26; bold: false; tint: Theme.sand; text: "رصيدك" }
        Well {
            y: 290
            width: parent.width
            height: 104

            Label { name: "coinsLbl"; anchors.fill: parent; anchors.margins: 12; size: 54; tint: Theme.goldLight }
        }
        // The coins bought on this device.
        Well {
            y: 410
            width: parent.width
            height: 78

            Label { x: 150; y: 8; width: 172; height: 62; size: 24; bold: false; align: Text.AlignRight; tint: Theme.sand; text: "عملات مشتراة" }
            Label { name: "totalconislbl"; x: 14; y: 6; width: 140; height: 66; size: 36; align: Text.AlignLeft; tint: Theme.goldLight }
        }
    }
    Column {
        x: 20
        y: 14
        spacing: 16

        Repeater {
            model: [
                ["lobby/coin", "اربح في اللعب الجماعي", "كلما ارتفعت درجة الطاولة زادت جائزتها"],
                ["table/seek_seal", "خذ الأكلات كلها", "ثلاث عشرة أكلة في جولة تضاعف جائزتك"],
                ["lobby/trophy", "تصدّر القوائم", "عملاتك تحدد ترتيبك بين أفضل اللاعبين"],
                ["icons/exit", "لا تترك الطاولة", "الخسارة تنقص رصيدك، والانسحاب كذلك"],
            ]

            Well {
                required property var modelData

                width: 750
                height: 110

                Sprite { name: parent.modelData[0] === "lobby/coin" ? "spinningCoin" : ""; x: 652; y: 17; width: 76; height: 76; sprite: parent.modelData[0]; tint: sprite === "icons/exit" ? "#FF9585" : "white" }
                Label { x: 20; y: 8; width: 612; size: 29; align: Text.AlignRight; tint: Theme.goldLight; text: parent.modelData[1] }
                Label { x: 20; y: 56; width: 612; size: 25; bold: false; align: Text.AlignRight; text: parent.modelData[2] }
            }
        }
    }
}
