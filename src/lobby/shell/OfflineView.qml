Announcement {
    name: "offlineView"
    z: 40
    title: "لا يوجد اتصال"
    closeName: "exitofflinepage"
    sprite: "lobby/offline"
    text: "تأكد من اتصالك بالإنترنت ثم حاول مرة أخرى.\nاللعب ضد الكمبيوتر متاح دائماً."
    buttonName: "hideNoInternet"
    buttonText: "حسناً"
}
