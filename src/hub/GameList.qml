import QtQuick
import Qorva

// The row of games, right to left. It gives way to a drag and springs back.
SceneObject {
    id: list

    readonly property real velocity: flick.moving ? flick.horizontalVelocity : 0

    name: "gameList"
    height: 590

    Flickable {
        id: flick

        anchors.fill: parent
        contentWidth: Math.max(row.width + 80, width)
        flickableDirection: Flickable.HorizontalFlick

        Row {
            id: row

            anchors.centerIn: parent
            layoutDirection: Qt.RightToLeft
            spacing: 44

            GameTile { game: "qorva" }
            GameTile { game: "tarneeb" }
            ComingGames {}
        }
    }
}
