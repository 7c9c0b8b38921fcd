// The "current action" node of an online game, typed and checked. It holds the last move and all that a device needs
// to go on from there, so a table that shows a GameNode is in step whichever moves it missed.
#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moves/action_type.h"
#include "moves/node_fields.h"
#include "rules/hand_state.h"

namespace qorva::moves {

// The move that the game waits for.
enum class Due { Start, Bid, CloseAuction, Redeal, Trump, Card, TrickEnd, HandEnd, Nothing };

// How the game ended.
struct Award {
    rules::PerSeat<bool> winners{};
    bool seeked = false;
    rules::PerTeam totals{};
    rules::PerSeat<int> earningPoints{};
    double loseFactor = 0;

    bool operator==(const Award&) const = default;
};

// Seats and teams are counted from the local player.
struct GameNode {
    std::string type;
    ActionKind kind = ActionKind::Other;
    std::optional<rules::Seat> player;
    std::string writter;
    int step = 0;
    int actionNo = 0;
    // The next seat has `duration` seconds from `timestamp`, the server's time of the move.
    std::int64_t timestamp = 0;
    int duration = 0;

    // Hands finished, in all and at the last award.
    int shot = 0;
    int scoreingshot = 0;
    // Its `tricks` do not count a complete trick that still lies on the table; `score` does.
    rules::HandState hand;
    rules::PerTeam score{};
    rules::PerTeam scoretotal{};
    std::vector<rules::Card> lastroundcards;
    // With an award the game is over, and the hand is left empty.
    std::optional<Award> award;

    Due due() const;
    // The seconds of the next seat's turn: `duration` where that seat may have a short turn, else no less than the
    // game's full time, the first bid of a deal's 18 s or any other turn's 16 s. A short turn that landed while the
    // seat was away stands only while it stays away.
    int turnTime(bool mayBeShort) const;
    // Whether this is the same deal as `earlier`, played on or not.
    bool continues(const GameNode& earlier) const;

    bool operator==(const GameNode&) const = default;
};

// Throws UnreadableNode for a node that no game can be played from.
GameNode readGameNode(const boost::json::value& stored, const SeatIds& ids, rules::GameName gameName);

}  // namespace qorva::moves
