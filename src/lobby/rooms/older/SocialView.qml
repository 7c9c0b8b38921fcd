RoomPage {
    name: "socialview"
    z: 2
    kind: "pending"
    title: "غرفة الانتظار"
    vacantText: "LOADING"
    hint: "يبدأ اللعب حين تكتمل\nالمقاعد ويقبل الجميع.\nشريكك هو من يقابلك"
}
