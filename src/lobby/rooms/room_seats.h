#pragma once

#include <QEasingCurve>
#include <string>

#include "lobby/rooms/seat_record.h"
#include "lobby/shell/shell.h"

namespace qorva::lobby {

// The four seats of a RoomTable.qml. Dragging one avatar onto another seat swaps the two.
class RoomSeats {
public:
    // `kind` is the table's: "social" or "private".
    RoomSeats(Shell& shell, SceneObject& view, const std::string& kind);

    // A free seat's placeholder rolls until somebody takes it. At a social or private table a computer's avatar
    // rolls too, until the game is announced.
    void show(const SeatMap& seats);
    // Empties the seats and lets them rest, for a table that is out of sight.
    void clear();
    // As they stand on the screen.
    SeatMap order() const;

    void setDragingChangeOrder(bool dragingEnabled);
    Signal<> orderHasChanged;

private:
    struct Avatar {
        SceneObject* object = nullptr;
        std::optional<WaitingPlayer> playerdata;
    };

    void fill(Avatar& avatar, const std::optional<WaitingPlayer>& player);
    void makeDraggable(SceneObject& avatar);
    void drop(SceneObject& avatar, Vec2 point);
    void settle(int seat, double seconds, QEasingCurve::Type ease);
    int seatHolding(const SceneObject& avatar) const;
    void raise(int seat);
    void rollComputers();

    Shell& shell_;
    rules::PerSeat<SceneObject*> places_{};
    // By the seat that they sit in now.
    rules::PerSeat<Avatar> avatars_;
    bool dragingEnabled_ = false;
    bool rollsComputers_;
    Scope scope_;
};

}  // namespace qorva::lobby
