#include "moves/action_type.h"

namespace qorva::moves {

ActionKind actionKind(std::string_view type) {
    const auto contains = [type](std::string_view word) { return type.find(word) != std::string_view::npos; };
    if (type == "startgame") return ActionKind::StartGame;
    // A bid's type ends in a user id, which may spell anything, and "selectcutter" holds "cutter": the order matters.
    if (contains("playorder")) return ActionKind::PlayOrder;
    if (contains("selectcutter")) return ActionKind::SelectCutter;
    if (contains("cutter")) return ActionKind::Cutter;
    if (contains("playcard")) return ActionKind::PlayCard;
    if (contains("newplay")) return ActionKind::NewPlay;
    if (type == "restartgame" || contains("newround")) return ActionKind::NewRound;
    return ActionKind::Other;
}

std::string getActionNo(int shot, int round, int place) {
    return std::to_string(shot) + (round < 10 ? "0" : "") + std::to_string(round) + std::to_string(place);
}

std::string placeName(int place) {
    return "place" + std::to_string(place);
}

}  // namespace qorva::moves
