import QtQuick
import Qorva
import "../../widgets"

// Says that the server does not answer, also while the device has a network. It lets every press through.
Plate {
    name: "offlineBadge"
    x: parent.width / 2 + 372
    y: parent.height - height - 16
    width: 400
    height: 60
    opacity: 0
    radius: 30
    color: Theme.ruby
    color2: "#6E1512"
    rim: 2
    rimColor: Theme.gold

    Sprite { x: parent.width - 58; y: 13; width: 34; height: 34; sprite: "icons/wifi_off" }
    Label { x: 20; width: parent.width - 88; height: parent.height - 4; size: 25; text: "تعذّر الوصول إلى الخادم" }
}
