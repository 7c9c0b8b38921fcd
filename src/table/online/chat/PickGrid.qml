import QtQuick
import Qorva
import "../../../widgets"

// A scrolling grid of PickButtons.
MyScrollView {
    id: view

    property alias gridName: grid.name
    property int columns: 4
    property real cellHeight: width / columns

    contentHeight: grid.childrenRect.y + grid.childrenRect.height

    SceneObject {
        id: grid

        readonly property int columns: view.columns
        readonly property size cell: Qt.size(view.width / view.columns, view.cellHeight)
    }
}
