// The server's side of the move protocol. A seated device writes a new "current action" node; the server takes the move
// that it makes (its type, seat, bid, trump, card and computer mark), builds that move again from the node it holds,
// runs the devices' own transaction on it, and lets the write land only when the two nodes agree. So a device may see
// all four hands, but it cannot decide anything that the rules do not.
//
// Beyond that, a device may move for its own seat on its turn, for another seat only as the computer once that seat's
// time is up, and for no seat (the start, the auction's close, a trick's end, a hand's end) when the node waits for it.
// The server makes every deal and rolls every computer's dice: what a device proposes there decides nothing.
//
// Where what lands may differ from what was written, each door on a fact that the server saw itself. Anything else
// must be exactly as the judge's own node has it (`allowanceFor` and `bySeat` in judge.cpp):
//
// - the server's time: "timestamp" is the server's clock, whoever writes.
// - the server's deal: a hand's end lands with the server's "handcards".
// - the computer's move: with the computer mark, the bid, trump or card, and all that follows from it, is the
//   server's roll of the dice, for any seat.
// - another seat: only as the computer. At once for a seat that, as the move is judged, is a computer's, has left or
//   is away (`SeatFacts`); for any other seat only from `kLateMoveMarginMs` before its full turn is up by the
//   server's clock, whatever turn time the last move gave it: a short turn that landed before the seat wrote itself
//   present opens nothing.
// - the computer's mark on the writer's own seat: likewise, at once when that seat is away, else from the same margin
//   before its full turn is up.
// - a short turn: a "duration" of 1 s for the next seat lands only when that seat is a computer's, has left, is the
//   writer's own, or shows away (`SeatFacts`); otherwise the game's turn time lands. The game's time always lands.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "moves/action.h"
#include "moves/game_node.h"
#include "rules/dice.h"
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

// How long before a present seat's full turn is up by the server's clock another device's computer move for it may
// land: a device's ring ends half a second early, and its estimate of the server's clock is off by up to half its
// quickest round trip. A device whose estimate is off by more is refused, and writes the move again as it re-reads
// the node each second.
inline constexpr std::int64_t kLateMoveMarginMs = 1000;

// What the server saw itself of a seat, each a door: the computer may play for it at once, and it may be given a
// short turn.
struct SeatFacts {
    bool computer = false;  // Filled by the computer from the game's start.
    bool left = false;      // Its person has left: it is the computer's now.
    // Away by its own latest word in the presence map, or taken over since it last wrote itself present. A seat with
    // no word yet is not away until its first turn has passed unanswered.
    bool away = false;

    bool mayHaveShortTurn() const { return computer || left || away; }
};
using Attendance = rules::PerSeat<SeatFacts>;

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
    // The id of a seat that another device moved for as the computer: it may be marked away now.
    std::string takenOver;
    // What the computer's bid for the move's seat found to wish for as trump, which the server keeps for the game.
    std::optional<rules::Suit> trumpWish;
};

// Names the rule that a write breaks.
struct Refused {
    std::string rule;
};

// What the judge is given besides the two nodes. `writer` is the user id of the writing device, which must be seated;
// `now` is the server's time; `seen` is in the game's seat order; `dice` rolls for the computer.
struct Bench {
    const GameTerms& terms;
    const std::string& writer;
    std::int64_t now = 0;
    const Attendance& seen;
    const Dealer& dealer;
    const rules::Dice& dice;
    // What the server's computer has come to wish for as each seat's trump in this game, in the game's seat order.
    rules::PerSeat<std::optional<rules::Suit>> trumpWishes{};
};

std::variant<Judged, Refused> judgeMove(const tree::Value& stored, const tree::Value& written, const Bench& bench);

}  // namespace qorva::moves
