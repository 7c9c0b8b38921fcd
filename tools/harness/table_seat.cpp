/*
 * Opens a table on a phone through its stored preferences, and compares what the screen shows with
 * the game's state. openOfflineTable ends in tableOf, which throws if the scene did not bring up
 * its controller.
 */
#include "harness/table_seat.h"

#include <stdexcept>

#include "records/consts.h"

namespace qorva::sim {

using namespace table;

qorvaplay& openOfflineTable(World& world, Phone& phone, const rules::GameRules& rules) {
    // Written before the scene opens, so that it finds them when it starts.
    phone.preferences().setInt("social", 0);
    phone.preferences().setInt("TotalShots", rules.TOTALSHOTS);
    phone.preferences().setString("GameName", rules.gameName == GameName::QORVA ? "qorva" : "tarneeb");
    phone.open(scenes::kTable);
    world.step();
    return tableOf(phone);
}

qorvaplay& tableOf(Phone& phone) {
    auto* table = phone.device().stage().controller<qorvaplay>();
    if (!table) throw std::logic_error("the table is not open");
    return *table;
}

ShownResults readResults(Phone& phone) {
    const auto figure = [&](const char* label) {
        const std::string text = phone.object(label).text();
        // std::stoi does not accept a space after the sign, so a leading "+ " is cut off: "+ 12"
        // gives 12.
        return std::stoi(text.substr(text.starts_with("+ ") ? 2 : 0));
    };
    const bool won = phone.object("ResultPointsHolder").interactable();
    const int winners = figure("GameResultteam1Score");
    const int losers = figure("GameResultteam2Score");
    // The labels hold the winners' and the losers' totals, not fixed teams. With 31 and 12 shown,
    // a local win gives {31, 12} and a loss {12, 31}.
    return {won, won ? PerTeam{winners, losers} : PerTeam{losers, winners}};
}

void checkCardsShown(qorvaplay& table) {
    const rules::HandState& hand = table.state().hand;
    const Cards& cards = table.views().cards;
    // A complete trick carries another tag than one still being played.
    CardSet seen = cards.tagged(hand.trick.complete() ? tags::kTrickComplete : tags::kOnTable);
    if (seen != hand.trick.cards()) throw std::runtime_error("the cards on the table are not the trick's");

    CardSet collected = cards.tagged(tags::kOutOfPlay);
    for (const Seat seat : kSeats) {
        if (cards.tagged(tags::hand(seat)) != hand.hands[seat]) {
            throw std::runtime_error("seat " + std::to_string(seat) + " shows other cards than it holds");
        }
        seen = seen | hand.hands[seat];
        collected = collected | cards.tagged(tags::pile(seat));
    }
    // The union must be the full deck, and four cards must be collected for each finished round:
    // 12 at round 3. A card shown both in a hand and in a pile leaves the union whole but makes
    // that 13.
    if ((seen | collected) != CardSet::fullDeck() || collected.size() != hand.round * rules::kSeatCount) {
        throw std::runtime_error("not all 52 cards are accounted for");
    }
}

}  // namespace qorva::sim
