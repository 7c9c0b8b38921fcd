// The server's side of the move protocol. A seated device writes a new "current action" node; the server takes the move
// that it makes (its type, seat, bid, trump, card and computer mark), builds that move again from the node it holds,
// runs the devices' own transaction on it, and lets the write land only when the two nodes agree. So a device may see
// all four hands, but it cannot decide anything that the rules do not.
//
// Beyond that, a device may move for its own seat on its turn, for another seat only as the computer once that seat's
// time is up, and for no seat (the start, the auction's close, a trick's end, a hand's end) when the node waits for it.
// The server makes every deal: what a device proposes with a hand's end decides nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "moves/action.h"
#include "moves/game_node.h"
#include "rules/variant.h"
#include "tree/value.h"

namespace qorva::moves {

// A game as its record gives it: the seats in play order, each with its chosen stake level.
struct GameTerms {
    SeatIds ids;
    rules::PerSeat<std::string> selectedGrade;
    rules::GameRules rules;
};

// From the record's "players" and "selectedShots", read as the devices read them.
GameTerms gameTermsOf(const tree::Value& players, const tree::Value& selectedShots);

// How long after a seat's time is up by the server's clock its computer move may land: less, since a device's ring ends
// half a second early and its estimate of the server's clock is not exact.
inline constexpr std::int64_t kLateMoveMarginMs = 3000;

// The next deal, in the game's seat order. It is given the cards that still lie about at the hand's end: the last
// trick, or the four hands in seat order when all passed.
using Dealer = std::function<rules::Hands(std::span<const rules::Card> lying)>;

struct Judged {
    // What the server stores: the devices' node with the server's deal and time. Null when that is the written node
    // itself, as `asWritten` tells.
    tree::Value lands;
    Action move;
    // The four cards that the move took off the table, which the next deal gathers; empty for other moves.
    std::vector<rules::Card> collected;
    bool endsHand = false;
    // Whether what lands is the written node itself, which then needs no new text.
    bool asWritten = false;
};

// Names the rule that a write breaks.
struct Refused {
    std::string rule;
};

// `writer` is the user id of the writing device, which must be seated; `now` is the server's time.
std::variant<Judged, Refused> judgeMove(const tree::Value& stored, const tree::Value& written, const GameTerms& terms,
                                        const std::string& writer, std::int64_t now, const Dealer& dealer);

}  // namespace qorva::moves
