#include "table/view/seats.h"

#include <algorithm>

#include "records/help_functions.h"

namespace qorva::table {

Seats::Seats(Device& device, SceneObject& scene, const TableState& state)
    : names_(scene, "player", "name"), online_(scene, "online") {
    const SeatObjects<Sprite> images(scene, "player", "image");
    for (const Seat seat : kSeats) portraits_.emplace_back(device, images[seat]);

    if (state.social()) {
        getsocialplayersdata(state);
    } else {
        seatComputers(state.user);
    }
    names_[kLocalSeat].setText(HelpFunctions::shortStr(state.user.username));
    portraits_[kLocalSeat].fetchImage(state.user.photo);

    // A frame shows the VIP look once it is made interactable; the others keep the scene's plain look.
    const SeatObjects<> vipFrames(scene, "strokeName");
    for (const Seat seat : kSeats) {
        player(seat).playerno = seatNumber(seat);
        if (player(seat).isVip) vipFrames[seat].setInteractable(true);
    }
}

std::optional<Seat> Seats::getplayerbyid(const std::string& id) const {
    std::optional<Seat> found;
    for (const Seat seat : kSeats) {
        if (player(seat).id == id) found = seat;
    }
    return found;
}

// A seat that already shows the computer is left alone. The name "AI" alone does not tell it: a person may call
// themselves so, and must still be taken over when they leave.
void Seats::setPlayerIsComputerData(Seat seat, bool forceSet) {
    if (!forceSet && names_[seat].text() == "AI" && player(seat).isComputer) return;
    player(seat).isComputer = true;
    names_[seat].setText("AI");
    portraits_[seat].setComputerAvatarImage(seatNumber(seat));
    online_[seat].setActive(false);
}

void Seats::seatComputers(const User& user) {
    Player& local = player(kLocalSeat);
    local.name = user.username;
    local.id = user.id;
    local.image = user.photo;
    for (const Seat seat : {1, 2, 3}) {
        Player& computer = player(seat);
        computer.name = computer.id = "Computer " + seatNumber(seat);
        computer.image = seatNumber(seat);
        computer.isComputer = true;
        names_[seat].setText(computer.name.str());
        portraits_[seat].show(computer);
    }
}

void Seats::getsocialplayersdata(const TableState& state) {
    std::vector<Player> players = state.gametoplay.players;
    players.resize(rules::kSeatCount);
    const auto local = std::ranges::find(players, state.user.id, &Player::id);
    std::ranges::rotate_copy(players, local, playerslist_.begin());

    online_[kLocalSeat].setActive(true);
    for (const Seat seat : {1, 2, 3}) {
        if (player(seat).isComputer) {
            setPlayerIsComputerData(seat, true);
        } else {
            names_[seat].setText(HelpFunctions::shortStr(player(seat).name));
            portraits_[seat].show(player(seat));
            online_[seat].setActive(true);
        }
    }
}

}  // namespace qorva::table
