// Too old an app may not play online at all, so this view has no way out but the update.
Announcement {
    name: "AppNeedsUpdateView"
    z: 50
    title: "التحديث مطلوب"
    sprite: "lobby/update"
    text: "لم تعد هذه النسخة تصلح للعب.\nحدّث اللعبة لتعود إلى الطاولة."
    buttonName: "appUpdateNowBtn"
    buttonText: "حدّث الآن"
    buttonIcon: "icons/download"
}
