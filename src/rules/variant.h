#pragma once

namespace qorva::rules {

// The two games. They differ in the auction and in the total that ends a game.
enum class GameName { TARNEEB = 0, QORVA = 1 };

// How a game ends: after one hand, after five hands or at the winning total, or at the winning total alone.
enum class ScoringSystem { ONE = 0, FIVE = 1, TWENTY_FIVE = 2 };

// The number of hands that stands for a Tarneeb game, which always runs to its total.
inline constexpr int kTarneebHands = 9000;

// The numbers of hands that an online game is offered with: one, five, 6 for a game to the total, and Tarneeb's.
constexpr bool isOfferedLength(long long shots) {
    return shots == 1 || shots == 5 || shots == 6 || shots == kTarneebHands;
}

struct GameRules {
    GameName gameName = GameName::QORVA;
    int TOTALSHOTS = 1;
    // A team that takes all thirteen tricks of a hand (a seek) wins the game at once.
    bool seekFeatureEnabled = true;

    constexpr int wingamevalue() const { return gameName == GameName::QORVA ? 25 : 31; }

    // An online game's, which its record's number of hands decides.
    static constexpr GameRules ofHands(int shots) {
        return {.gameName = shots == kTarneebHands ? GameName::TARNEEB : GameName::QORVA, .TOTALSHOTS = shots};
    }

    constexpr ScoringSystem scoringSystem() const {
        if (TOTALSHOTS > 5) return ScoringSystem::TWENTY_FIVE;
        return TOTALSHOTS == 5 ? ScoringSystem::FIVE : ScoringSystem::ONE;
    }
};

}  // namespace qorva::rules
