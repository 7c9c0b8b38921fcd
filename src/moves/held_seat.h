// A user who holds a seat in a game that is not over gets no other: the server refuses the request with this text,
// which names that game, so that the app can offer to continue it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorva::moves {

struct HeldSeat {
    std::string game;
    std::string server;  // the name of the game's instance

    bool operator==(const HeldSeat&) const = default;
};

std::string refusalOf(const HeldSeat& seat);
// The seat that a refusal names; nothing for any other text.
std::optional<HeldSeat> heldSeatOf(std::string_view refusal);

}  // namespace qorva::moves
