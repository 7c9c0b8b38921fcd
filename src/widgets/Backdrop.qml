import QtQuick
import Qorva

// A picture that covers its parent. It is painted at the screen's own size, so it needs no smoothing.
Sprite {
    anchors.fill: parent
    fill: Sprite.Cover
    smooth: false
}
