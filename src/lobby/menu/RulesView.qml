import QtQuick
import Qorva
import "../../widgets"

Dialog {
    id: dialog

    property bool tarneeb: false
    readonly property int goal: tarneeb ? 31 : 25

    // A heading and its explanation, with a few pictures on the left.
    component Section: Well {
        id: section

        property string title
        property var pictures: []

        width: parent.width
        height: Math.max(words.y + words.height + 26, 220)

        Label { x: 380; y: 14; width: parent.width - 410; height: 62; display: true; size: 33; align: Text.AlignRight; tint: Theme.goldLight; text: section.title }
        Label { id: words; x: 380; y: 82; width: parent.width - 410; wrap: true; bold: false; size: 28; align: Text.AlignRight; text: section.text }
        Row {
            x: 190 - width / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: section.pictures.length > 2 ? -52 : 10

            Repeater {
                model: section.pictures

                Sprite {
                    required property string modelData

                    width: section.pictures.length > 2 ? 116 : 140
                    height: 162
                    sprite: modelData
                }
            }
        }
    }

    name: "rulesview"
    title: "قوانين اللعب"
    closeName: "closerulespage"
    panelWidth: 1560
    panelHeight: Math.min(height - 150, 1200)

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        layoutDirection: Qt.RightToLeft
        spacing: 20

        GameButton { name: "qorvaRulesButton"; width: 330; height: 88; kind: dialog.tarneeb ? "wood" : "gold"; text: "قورفا" }
        GameButton { name: "tarneebRulesButton"; width: 330; height: 88; kind: dialog.tarneeb ? "gold" : "wood"; text: "طرنيب" }
    }
    MyScrollView {
        name: "rulesText"
        anchors { fill: parent; topMargin: 108; leftMargin: 24; rightMargin: 12 }
        contentHeight: sections.height

        Column {
            id: sections

            width: parent.width
            spacing: 14

            Section {
                title: "فكرة اللعبة"
                pictures: ["cards/sa", "cards/hk", "cards/cq", "cards/dj"]
                text: "أربعة لاعبين في فريقين، وشريكك هو الجالس أمامك. يأخذ كل لاعب 13 ورقة، وأقوى الأوراق الآس ثم الشايب فالبنت فالولد، ثم من 10 نزولاً إلى 2.\n"
                    + "يرمي كل لاعب ورقة، والأوراق الأربع تسمى «أكلة». في الجولة 13 أكلة، وهدف فريقك أن يأخذ منها ما طلب."
            }
            Section {
                title: "الطلب"
                pictures: ["table/dealer_star"]
                text: "يبدأ اللاعب الذي يلي الموزّع، وعلامة الموزّع النجمة. في دورك تطلب عدد الأكلات التي تتوقعها لفريقك، من 7 إلى 13، أو تمرّر بقولك «باص».\n"
                    + (dialog.tarneeb
                        ? "كل طلب يجب أن يزيد على ما قبله، ومن يمرّر يخرج من المزايدة. يدور الطلب حتى يمرّر ثلاثة، فيفوز به صاحب أعلى رقم."
                        : "لكل لاعب فرصة واحدة: يطلب الأول حتى 11، والثاني حتى 12، والباقيان حتى 13. كل طلب يجب أن يزيد على ما قبله، إلا الموزّع فيكفيه أن يساوي أعلى طلب ليأخذه.")
                    + "\nإذا مرّر الأربعة أُعيد التوزيع."
            }
            Section {
                title: "اختيار الطرنيب"
                pictures: ["suits/token_s", "suits/token_h"]
                text: "صاحب أعلى طلب يختار الطرنيب: النوع الذي يغلب باقي الأنواع في هذه الجولة.\n"
                    + "يختار نوعاً معه منه من ورقة إلى سبع، بشرط أن يزيد طلبه على عددها بثلاث على الأقل، وباثنتين إن كان هو الموزّع. فمن طلب 8 يختار نوعاً معه منه 5 أوراق أو أقل."
            }
            Section {
                title: "اللعب"
                pictures: ["cards/h9", "cards/hk", "cards/ha", "cards/s2"]
                text: "يفتتح صاحب الطلب الجولة بورقة طرنيب. على كل لاعب أن يرمي من نوع الورقة الأولى إن كان معه، وإلا رمى ما يشاء.\n"
                    + "يأخذ الأكلة أعلى طرنيب فيها، فإن خلت منه فأعلى ورقة من النوع الأول، ومن يأخذها يبدأ التالية بأي ورقة. في الصورة، إن كان نوع الاثنين هو الطرنيب فهي تغلب الآس."
            }
            Section {
                title: "حساب النقاط"
                pictures: ["table/medal_gold"]
                text: "إذا حقق الفريق طلبه كسب نقطة عن كل أكلة أخذها، ولا يكسب خصمه شيئاً. وإذا أخفق خُصم منه طلبه كاملاً، وكسب خصمه نقطة عن كل أكلة أخذها.\n"
                    + "مثال: طلبتم 8 وأخذتم 9، فلكم 9 نقاط. وإن أخذتم 6 خسرتم 8، ولخصمكم 7."
            }
            Section {
                title: "الفوز"
                pictures: ["table/trophy"]
                text: "يفوز الفريق الذي يبلغ " + dialog.goal + " نقطة، أو يهبط خصمه إلى سالب " + dialog.goal + "."
                    + (dialog.tarneeb ? "" : " وفي لعبة الجولة الواحدة أو الجولات الخمس يفوز الأعلى نقاطاً عند انتهائها.")
                    + "\nوالفريق الذي يأخذ الأكلات الثلاث عشرة في جولة واحدة يفوز باللعبة فوراً، وهذا هو «السيك»."
            }
            Section {
                title: "الوقت"
                pictures: ["table/computer"]
                text: "لكل دور وقت تراه حلقةً حول صورة اللاعب. إذا انتهى وقتك لعب الكمبيوتر عنك."
            }
        }
    }
}
