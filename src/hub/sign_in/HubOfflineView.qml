import "../../lobby/shell"

OfflineView {
    text: "تعذّر الوصول إلى الخادم.\nتأكد من اتصالك بالإنترنت ثم حاول مرة أخرى."
}
