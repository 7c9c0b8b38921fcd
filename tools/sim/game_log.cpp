/*
 * Replays a game against the rules while it is played and builds its JSON record. A deal starts a
 * fresh hand_ and a new entry in hands_; move() picks the record() overload for the type of
 * choice, which checks it against hand_, applies it and only then writes it down. The card that
 * ends a hand also updates totals_ and handsPlayed_, from which end() tells whether the game is
 * over. Results are accepted only after that, and json() needs at least one of them.
 */
#include "sim/game_log.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "rules/deal.h"

namespace qorva::sim {
namespace {

namespace json = boost::json;
using rules::Stage;

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

json::array entryFor(const table::Move& move, const json::value& choice) {
    return {move.seat, choice, move.computer ? "computer" : "person"};
}

// Runs before the try block in playGames(), so a length that std::stoi cannot read ends the whole
// run instead of failing one seed.
rules::GameRules rulesOf(const Options& options) {
    const bool tarneeb = options.variant == "tarneeb";
    const int toTheTotal = tarneeb ? rules::kTarneebHands : 25;
    return {tarneeb ? rules::GameName::TARNEEB : rules::GameName::QORVA,
            options.hands == "total" ? toTheTotal : std::stoi(options.hands)};
}

}  // namespace

void GameLog::deal(rules::Seat opener, const rules::Hands& hands) {
    if (!hands_.empty()) {
        // hand_ still holds the previous hand here. One that was thrown in keeps its entry,
        // without tricks or totals, and does not count in handsPlayed_.
        require(hand_.stage() == Stage::ThrownIn || (hand_.stage() == Stage::Over && !over()), "a deal out of turn");
        require(opener == rules::seatAfter(hand_.auction.opener), "the opener did not move on one seat");
    }
    // Four hands of 13 make 52 cards, so a card dealt twice would leave the union short of the
    // full deck.
    require((hands[0] | hands[1] | hands[2] | hands[3]) == rules::CardSet::fullDeck() &&
                std::ranges::count(hands, rules::kHandSize, &rules::CardSet::size) == rules::kSeatCount,
            "a deal that is not four hands of thirteen");
    require(rules::findDealFault(hands) == rules::DealFault::None, "a deal against the deal rule");
    hand_ = rules::HandState::dealt(rules_.gameName, hands, opener);

    json::array deal;
    for (const rules::CardSet hand : hands) deal.push_back(json::value_from(hand.names()));
    hands_.push_back(json::object{{"opener", opener}, {"deal", deal}, {"calls", json::array()}});
}

void GameLog::move(const table::Move& move) {
    require(!hands_.empty() && hand_.turn() == move.seat, "a move out of turn");
    std::visit([&](auto choice) { record(move, choice); }, move.choice);
}

void GameLog::record(const table::Move& move, rules::Call call) {
    require(hand_.stage() == Stage::Bidding && hand_.auction.allows(call), "an illegal bid");
    hand_.call(move.seat, call);
    entry()["calls"].as_array().push_back(entryFor(move, call ? json::value(*call) : json::value("pass")));
}

void GameLog::record(const table::Move& move, rules::Suit trump) {
    require(hand_.stage() == Stage::TrumpChoice, "a trump out of turn");
    // Only a person is held to mayName(); a computer's trump is taken as it comes.
    require(move.computer || hand_.trumpChoice().mayName(trump), "an illegal trump");
    hand_.nameTrump(trump);
    entry()["trump"] = entryFor(move, json::value(rules::suitLetter(trump)));
    // The array has to exist before the first card, which is appended to it through as_array().
    entry()["plays"] = json::array();
}

void GameLog::record(const table::Move& move, rules::Card card) {
    require(hand_.playable(move.seat).contains(card), "an illegal card");
    hand_.play(move.seat, card);
    entry()["plays"].as_array().push_back(entryFor(move, json::value(card.name())));
    // No move reports the collecting of a trick, so the log does it itself, before it looks
    // whether the hand is over.
    if (hand_.trick.complete()) hand_.collect();
    if (hand_.stage() != Stage::Over) return;

    ++handsPlayed_;
    totals_ = rules::scoreHand(totals_, *hand_.contract, hand_.tricks);
    entry()["tricks"] = json::value_from(hand_.tricks);
    entry()["totals"] = json::value_from(totals_);
}

void GameLog::results(rules::Seat seat, const ShownResults& shown) {
    const rules::Team team = rules::teamOf(seat);
    const rules::Team winner = shown.won ? team : rules::otherTeam(team);
    // The view gives its own team first, and this puts team 0 first: a device of team 1 that shows
    // 31 and 20 yields {20, 31}.
    const rules::PerTeam totals{shown.totals[team], shown.totals[rules::otherTeam(team)]};
    require(over(), "results before the end of the game");
    require(totals == totals_, "the results show other totals than the game's");
    const rules::Team tieWinner =
        online_ ? rules::onlineTieWinner(hand_.tricks, *hand_.contract) : rules::teamOf(table::kLocalSeat);
    // The first device sets winner_, and later ones must agree with it as well as with the rules.
    require(end(tieWinner)->winner == winner && winner_.value_or(winner) == winner,
            "the results show the wrong winner");
    winner_ = winner;
    results_.push_back(json::object{{"seat", seat}, {"won", shown.won}, {"totals", json::value_from(totals)}});
}

std::optional<rules::GameEnd> GameLog::end(rules::Team tieWinner) const {
    if (hand_.stage() != Stage::Over) return std::nullopt;
    return rules::gameEnd(rules_, hand_.tricks, totals_, handsPlayed_, tieWinner);
}

json::object GameLog::json() const {
    require(winner_.has_value(), "no device showed results");
    return {{"hands", hands_}, {"winner", *winner_}, {"results", results_}};
}

bool playGames(const Options& options,
               const std::function<double(std::uint64_t seed, const rules::GameRules& rules, GameLog& log)>& play) {
    const rules::GameRules rules = rulesOf(options);
    const std::string length = options.hands == "total" ? R"("total")" : options.hands;
    bool allWell = true;
    for (int game = 0; game < options.games; ++game) {
        const std::uint64_t seed = options.seed + game;
        try {
            GameLog log(rules, options.command == "online");
            // Rounded to tenths, 412.46 becomes 4125 and prints as 412.5.
            const long tenths = std::lround(play(seed, rules, log) * 10);
            // The head is written by hand, since the library would write 412.5 as 4.125E2.
            const std::string rest = json::serialize(log.json()).substr(1);
            // The head supplies the brace cut from rest. The game and its log are done by now, so
            // a failed game leaves no partial line.
            std::cout << R"({"seed":)" << seed << R"(,"variant":")" << options.variant << R"(","length":)" << length
                      << R"(,"game_seconds":)" << tenths / 10 << '.' << tenths % 10 << ',' << rest << std::endl;
        } catch (const std::exception& error) {
            std::cerr << "seed " << seed << ": " << error.what() << '\n';
            allWell = false;
        }
    }
    return allWell;
}

}  // namespace qorva::sim
