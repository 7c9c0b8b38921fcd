#pragma once

#include <optional>

#include "lobby/rooms/older/shared_room.h"
#include "lobby/rooms/room_seats.h"

namespace qorva::lobby {

// One of the two pages that show a shared room's seats: the add-room page of its maker, or the social view in which
// everybody else waits.
class RoomPage {
public:
    // `kind` is "addroom" or "pending".
    RoomPage(Shell& shell, const std::string& qml, std::string kind);

    // Shows the page with only the user seated, until the room reports.
    void open();
    void close();
    bool isOpen() const { return view_.open(); }

    // The user on the first seat, where the maker of a room sits.
    void setMyPlayerInFirstPlace();
    void setpendinggamedata(const SharedRoom& room);
    void showFinalSeats(const SeatMap& seats);
    bool isSeated(const std::string& userId) const { return seats_ && findSeat(seats_->order(), userId); }
    bool userIsAlone() const { return !seats_ || !seats_->order()[1]; }

    Signal<> closePressed;
    Signal<> leavePressed;
    Signal<> freeSeatPressed;

private:
    void setup(SceneObject& view);
    void showSeats(SeatMap seats);

    Shell& shell_;
    std::string kind_;
    LazyView view_;
    std::optional<RoomSeats> seats_;
    Scope scope_;
};

}  // namespace qorva::lobby
