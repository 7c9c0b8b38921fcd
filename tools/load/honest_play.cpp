#include "load/honest_play.h"

#include <algorithm>
#include <stdexcept>

#include "moves/actions.h"
#include "rules/computer_bid.h"
#include "rules/computer_play.h"
#include "rules/deal.h"
#include "server/component/formulas.h"
#include "server/component/game_record.h"

namespace qorva::load {

using moves::Due;
using rules::Seat;

tree::Value newGameRecord(const std::string& id, const std::string& instance, std::span<const std::string> players,
                          int stakeLevel, int shots, std::mt19937& random) {
    server::NewGame game{.id = id,
                         .server = instance,
                         .selectedGrade = stakeLevel,
                         .selectedShots = shots,
                         .loseFactor = server::kLoseFactor};
    for (const Seat seat : rules::kSeats) {
        game.seats[seat] = {.playerId = players[seat],
                            .playerName = "Guest",
                            .playerPhoto = "1",
                            .earningPoints = server::earningPoints(stakeLevel, shots)};
    }
    return server::createGameRecord(game, rules::Dice(random));
}

std::int64_t movesIn(const tree::Value& action) {
    const tree::Value& number = tree::child(action, "actionId");
    return number.is_null() ? 0 : tree::asInteger(number).value_or(0) + 1;
}

HonestPlay::HonestPlay(const moves::SeatIds& players, int stakeLevel, int shots)
    : HonestPlay(moves::GameTerms{.ids = players, .rules = rules::GameRules::ofHands(shots)}) {
    writer_.selectedGrade.fill(std::to_string(stakeLevel));
}

HonestPlay::HonestPlay(const moves::GameTerms& terms)
    : players_(terms.ids), writer_{.ids = terms.ids, .selectedGrade = terms.selectedGrade, .rules = terms.rules} {
    writer_.online.fill(true);
}

HonestPlay HonestPlay::of(const tree::Value& game) {
    return HonestPlay(moves::gameTermsOf(tree::child(game, "players"), tree::child(game, "selectedShots")));
}

namespace {

// What the computer would name, where a person may name it too.
rules::Suit personsTrump(const rules::HandState& hand) {
    const rules::Suit wish = rules::chooseTrump(hand, std::nullopt);
    const rules::TrumpChoice choice = hand.trumpChoice();
    return choice.mayName(wish) ? wish : choice.nameable().front();
}

}  // namespace

HonestPlay::Turn HonestPlay::due(const tree::Value& action) const {
    const moves::GameNode now = moves::readGameNode(action, players_, writer_.rules.gameName);
    const Due move = now.due();
    const bool seats = move == Due::Bid || move == Due::Trump || move == Due::Card;
    return {move, seats ? now.hand.turn() : std::nullopt};
}

tree::Value HonestPlay::move(tree::Value action, Seat seat, std::mt19937& random) const {
    moves::Writer writer = writer_;
    writer.ids = from(seat);
    const moves::GameNode now = moves::readGameNode(action, writer.ids, writer.rules.gameName);
    const moves::Actions actions(now, writer.ids);
    const rules::Dice dice(random);
    const auto own = [&] {
        if (now.hand.turn() != 0) throw std::logic_error("not this seat's turn");
        return Seat{0};
    };
    const Action made = [&] {
        switch (now.due()) {
            case Due::Start: return actions.startGame();
            case Due::Bid: return actions.bid(rules::chooseorderforplayer(now.hand, own()).call, false);
            case Due::CloseAuction: return actions.closeAuction();
            case Due::Trump: own(); return actions.trump(personsTrump(now.hand), false);
            case Due::Card: return actions.card(rules::choosecardforplayer(now.hand, own(), dice), false);
            case Due::TrickEnd: return actions.endTrick();
            case Due::Redeal:
            case Due::HandEnd: return actions.newRound(rules::dealHands(rules::randomizeallcardslist(dice)), 0);
            case Due::Nothing: break;
        }
        throw std::logic_error("the game is over");
    }();
    if (const auto refusal = moves::applyMove(action, made, writer)) throw std::runtime_error("refused: " + *refusal);
    return action;
}

moves::SeatIds HonestPlay::from(Seat seat) const {
    return moves::fromSeat(players_, seat);
}

}  // namespace qorva::load
