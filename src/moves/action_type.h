// The words and figures of a move: its type, its action number, and the time it gives the next seat.
#pragma once

#include <string>
#include <string_view>

namespace qorva::moves {

enum class ActionKind {
    Other,         // the server's first node has no type at all
    StartGame,     // "startgame"
    PlayOrder,     // "playorder" + user id: a bid or a pass
    SelectCutter,  // "selectcutter": the auction is closed
    Cutter,        // "cutter": trump is named
    PlayCard,      // "playcard/" + action number
    NewPlay,       // "newplay/" + action number: the trick is over
    NewRound,      // "newround/" + action number at a hand's end, "newround" when all passed, or "restartgame"
};

ActionKind actionKind(std::string_view type);

// A bid, a trump or a card: the moves of one seat, which another device makes only as the computer, for a late seat.
constexpr bool isSeatsMove(ActionKind kind) {
    return kind == ActionKind::PlayOrder || kind == ActionKind::Cutter || kind == ActionKind::PlayCard;
}

// The last digit of the action number of a trick end or hand end; a card's is its place, 1 to 4.
inline constexpr int kTrickEndPlace = 5;

// Hands finished, the trick's index as two digits, the place: "0034", "1125".
std::string getActionNo(int shot, int round, int place);

// Turn times in seconds.
inline constexpr int PlayerPlaySocialTimeOnline = 16;
inline constexpr int kAwayTurnTime = 1;
// What the first bidder of a hand gets on top, for the deal.
inline constexpr int kFirstBidExtraTime = 2;

// The turn of a bid that ends the auction.
inline constexpr std::string_view kNoNextTurn = "no-next-turn";

// "place1" to "place4".
std::string placeName(int place);

}  // namespace qorva::moves
