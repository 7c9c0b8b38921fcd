RoomPage {
    name: "addroomview"
    z: 2
    kind: "addroom"
    title: "غرفة جديدة"
    invites: true
    vacantText: "PENDING"
    hint: "اضغط على مقعد فارغ\nلتدعو لاعباً باسمه. يبدأ\nاللعب حين يقبل الثلاثة"
}
