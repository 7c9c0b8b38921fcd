/*
 * Writes the refusal text and reads it back, both from the same three pieces, so that a change to
 * one piece reaches both sides.
 */
#include "moves/held_seat.h"

#include "tree/path.h"

namespace qorva::moves {
namespace {

constexpr std::string_view kHead = "refused: seated in game ";
constexpr std::string_view kOn = " on ";
constexpr std::string_view kTail = ", which is not over";

}  // namespace

std::string refusalOf(const HeldSeat& seat) {
    return std::string(kHead) + seat.game + std::string(kOn) + seat.server + std::string(kTail);
}

std::optional<HeldSeat> heldSeatOf(std::string_view refusal) {
    if (!refusal.starts_with(kHead) || !refusal.ends_with(kTail)) return std::nullopt;
    refusal.remove_prefix(kHead.size());
    // The head holds no comma and the tail starts with one, so the two cannot overlap.
    refusal.remove_suffix(kTail.size());
    const std::size_t on = refusal.find(kOn);
    if (on == std::string_view::npos) return std::nullopt;
    HeldSeat seat{std::string(refusal.substr(0, on)), std::string(refusal.substr(on + kOn.size()))};
    // Both names must be usable as tree keys, or the text counts as no refusal.
    if (!tree::isValidKey(seat.game) || !tree::isValidKey(seat.server)) return std::nullopt;
    return seat;
}

}  // namespace qorva::moves
