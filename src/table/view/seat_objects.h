#pragma once

#include <string>

#include "platform/engine/scene_object.h"
#include "table/table_state.h"

namespace qorva::table {

// The four objects of a numbered family, such as "player1name" to "player4name", by seat.
template <class T = SceneObject>
class SeatObjects {
public:
    SeatObjects(SceneObject& scene, const std::string& before, const std::string& after = "") {
        for (const Seat seat : kSeats) objects_[seat] = &scene.child<T>((before + seatNumber(seat)).append(after));
    }

    T& operator[](Seat seat) const { return *objects_[seat]; }

    // Switches that seat's object on and the others off.
    void showOnly(std::optional<Seat> shown) const {
        for (const Seat seat : kSeats) objects_[seat]->setActive(seat == shown);
    }

private:
    PerSeat<T*> objects_{};
};

}  // namespace qorva::table
