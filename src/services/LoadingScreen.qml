import QtQuick
import Qorva
import "../widgets"

SceneObject {
    name: "LoadingScreen"

    Backdrop { name: "backGroundImage" }

    Sprite {
        name: "LogoImage"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -110
        width: 860
        height: 600
        sprite: "brand/logo"
    }
    Sprite {
        name: "hubLogo"
        active: false
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -110
        width: 860
        height: 600
        sprite: "brand/hub_logo"
    }

    // A medallion whose star fills with gold from below.
    Plate {
        id: medallion

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 290
        width: 124
        height: 124
        radius: 62
        color: Theme.walnut
        color2: Theme.ink
        rim: 5
        rimColor: Theme.goldLight
        rimColor2: Theme.bronze

        Shadow { radius: 62 }
        Sprite {
            id: star

            anchors.centerIn: parent
            width: 75
            height: 75
            sprite: "ornaments/star"
            tint: "#5A4636"

            SceneObject {
                id: liquid

                name: "LiquidGa"
                width: 75
                height: 75
                clip: true

                Sprite { name: "typeLogoImage"; y: -liquid.y; width: 75; height: 75; sprite: star.sprite }
            }
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: medallion.bottom
        anchors.topMargin: 18
        text: "جارٍ التحميل"
        tint: Theme.goldLight
        shadow: true
    }
}
