import QtQuick
import Qorva

// Every place a card can rest on. A card takes its place's position, scale and rotation.
Item {
    id: places

    property point middle
    // The height that the trick has to itself.
    property real room
    property var seatPoints

    readonly property real trickScale: Math.min(0.8, room / 730)
    // From the middle of the table towards each seat.
    readonly property var directions: [Qt.point(0, 1), Qt.point(1, 0), Qt.point(0, -1), Qt.point(-1, 0)]

    // The local hand: a shallow arch. The hand's layout spreads the slots by their width, until no card is covered.
    Repeater {
        model: 13
        SceneObject {
            // From -1 at the left end of the arch to 1 at the right.
            readonly property real along: Math.min(1, ((x + width / 2) / places.width - 0.5) / 0.4)

            tag: "mycardsholder"
            width: places.width * 0.16
            y: places.height - 156 + along * along * 10
            scale: 0.78
            rotation: along * 3
        }
    }

    // The trick's places, which move aside while the chat list is open.
    SceneObject {
        name: "tablecardsholder"
        width: places.width
        height: places.height

        Repeater {
            model: 4
            SceneObject {
                required property int index
                readonly property point way: places.directions[index]

                name: "tablecardpos" + (index + 1)
                x: places.middle.x + way.x * 290 * places.trickScale
                // A little low, since later cards nudge the earlier ones upwards.
                y: places.middle.y + 16 + way.y * 176 * places.trickScale
                scale: places.trickScale
                rotation: [-2, 7, 3, -8][index]
            }
        }
    }

    Repeater {
        model: 4
        Item {
            id: seat

            required property int index
            readonly property point way: places.directions[index]
            readonly property point at: places.seatPoints[index]

            SceneObject {
                name: "player" + (seat.index + 1) + "arrangeholder"
                x: places.middle.x + seat.way.x * 330
                y: places.middle.y + seat.way.y * places.room * 0.2
                scale: 0.42
            }
            SceneObject { name: "player" + (seat.index + 1) + "collectholder"; x: seat.at.x; y: seat.at.y; scale: 0.2 }

            // The other hands fan out from behind their players' pictures; the partner's, which has no room above, beside it.
            SceneObject {
                name: "player" + (seat.index + 1) + "cardsholder"
                Repeater {
                    model: seat.index === 0 ? 0 : 13
                    SceneObject {
                        required property int index
                        readonly property bool beside: seat.index === 2
                        readonly property real reach: beside ? 300 : 112
                        readonly property point pivot: beside ? Qt.point(seat.at.x + 212, seat.at.y + 304) : seat.at

                        rotation: [0, -76, 0, 76][seat.index] + (index - 6) * (beside ? 2.1 : 4.5)
                        x: pivot.x + reach * Math.sin(rotation * Math.PI / 180)
                        y: pivot.y - reach * Math.cos(rotation * Math.PI / 180)
                        scale: beside ? 0.3 : 0.34
                    }
                }
            }
        }
    }
}
