#pragma once

#include <string>
#include <variant>

#include "records/records.h"
#include "rules/hand_state.h"
#include "rules/variant.h"

namespace qorva {
class Preferences;
}

namespace qorva::table {

using rules::Call;
using rules::Card;
using rules::CardSet;
using rules::GameName;
using rules::kSeats;
using rules::PerSeat;
using rules::PerTeam;
using rules::ScoringSystem;
using rules::Seat;
using rules::Suit;

// The table counts its seats from the local player, who sits at the bottom. The scene numbers them 1 to 4.
inline constexpr Seat kLocalSeat = 0;
inline constexpr rules::Team kUs = 0;
inline constexpr rules::Team kThem = 1;

inline std::string seatNumber(Seat seat) {
    return std::to_string(seat + 1);
}

enum class GameType { SINGLE = 0, SOCIAL = 1, PRIVATE = 2 };

// A bid or pass, a trump or a card.
struct Move {
    Seat seat = kLocalSeat;
    std::variant<Call, Suit, Card> choice;
    // Made for the seat, not by a person.
    bool computer = false;
};

// The game at this table. Its driver alone writes it; the views and the turn loop read it.
struct TableState {
    // What the lobby left in the preferences.
    static TableState load(const Preferences& preferences);

    bool social() const { return currentGameType != GameType::SINGLE; }

    rules::GameRules rules;
    GameType currentGameType = GameType::SINGLE;
    // Multiplies the award of a game that ends by a seek.
    float seekIncreaseScoreFactor = 2;
    User user;
    Game gametoplay;

    rules::HandState hand;
    PerTeam totals{};
    // Offline the number of the hand being played; online the hands completed.
    int shot = 0;
    // Online, the hands completed since the last award.
    int fakeshot = 0;
};

}  // namespace qorva::table
