Announcement {
    name: "needUpdateView"
    z: 30
    title: "تحديث جديد"
    closeName: "hideUpdateScreen"
    sprite: "lobby/update"
    text: "صدرت نسخة أحدث من اللعبة.\nحدّثها الآن لتواصل اللعب مع الآخرين."
    buttonName: "updateNowBtn"
    buttonText: "حدّث الآن"
    buttonIcon: "icons/download"
}
