// The one way in which a device changes an online game: the body of the transaction on its "current action" node.
//
// It refuses a move that was made for an older state than the stored one, so of the devices that write the same
// move exactly one lands. Otherwise it stores the move and all that follows from it: the bidding lists, the table
// and the hands, the tricks, and at a hand's end the score, the award and the next deal.
#pragma once

#include <boost/json/value.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "moves/action.h"
#include "moves/node_fields.h"
#include "rules/variant.h"

namespace qorva::moves {

// The writing device as it was when it issued the move. Its own seat is the first.
struct Writer {
    SeatIds ids;
    rules::PerSeat<bool> online{};
    rules::PerSeat<std::string> selectedGrade;
    rules::GameRules rules;
    // A developer's switch: every move gives the next seat the short turn. The server lets that land only where it
    // would let any device give it.
    bool speedTestPlayingMode = false;
};

// Hears what the transaction has to tell the developer log, in its own words, as it goes.
using Remarks = std::function<void(std::string_view)>;

// Applies the move to the node, or answers with the reason to abort; the node is then of no further use.
// `action.step` is the step that the writer last read, plus one.
std::optional<std::string> applyMove(boost::json::value& node, const Action& action, const Writer& writer,
                                     const Remarks& remarks = {});

// The coins of a winning seat: its level with a 2 written behind it, times the game's number of hands.
std::int64_t getEarnedPoints(const std::string& selectedGrade, int shots);

}  // namespace qorva::moves
