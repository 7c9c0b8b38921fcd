#include "server/referee/referee.h"

#include <algorithm>
#include <sstream>

#include "moves/judge.h"
#include "rules/deal.h"
#include "server/log.h"
#include "server/refusal.h"
#include "tree/json_text.h"

namespace qorva::server {
namespace {

using tree::child;
using tree::Path;
using tree::Value;

Path dealingOf(const Path& game) {
    return Path("dealing") / game.back();
}

// The cards in the order they were gathered, then the rest of the deck, each card once.
rules::Deck gathered(std::string_view taken, std::span<const rules::Card> lying) {
    std::vector<rules::Card> order;
    std::istringstream names{std::string(taken)};
    for (std::string name; names >> name;) {
        if (const auto card = rules::parseCard(name)) order.push_back(*card);
    }
    order.insert(order.end(), lying.begin(), lying.end());
    for (const rules::Card card : rules::CardSet::fullDeck()) order.push_back(card);

    rules::Deck deck;
    rules::CardSet placed;
    std::size_t next = 0;
    for (const rules::Card card : order) {
        if (placed.contains(card)) continue;
        placed.add(card);
        deck[next++] = card;
    }
    return deck;
}

void replaceValue(RecordChange& lands, Value value) {
    lands.text = tree::serialise(value);
    lands.after = share(std::move(value));
}

}  // namespace

std::vector<Referee::Effect> Referee::judge(const Asking& asking, const Change& change, RecordChange& lands,
                                            std::int64_t now) {
    if (asking.node[0] == "Users") {
        judgeOffset(asking, change, lands, now);
    } else if (asking.node[1] == "WaitingPlayers") {
        judgeRequest(asking, change, now);
    } else if (change.below == "actions/current action") {
        return judgeMove(asking, change, lands, now);
    } else if (change.below == "exitedPlayers") {
        takeLeave(asking, change, lands);
    }
    return {};
}

std::vector<Referee::Effect> Referee::judgeMove(const Asking& asking, const Change& change, RecordChange& lands,
                                                std::int64_t now) {
    const Path dealing = dealingOf(asking.node);
    const rules::Dice dice([this](int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); });
    const moves::Dealer dealer = [&](std::span<const rules::Card> lying) {
        const SharedValue taken = vault_.read(dealing);
        const rules::Deck deck = gathered(taken->is_string() ? std::string_view(taken->get_string()) : "", lying);
        return rules::dealHands(rules::randomizeallcardslistdivide(deck, dice));
    };

    auto verdict = moves::judgeMove(change.before, change.after,
                                    moves::gameTermsOf(*asking.read("players"), *asking.read("selectedShots")),
                                    asking.uid, now, dealer);
    if (const auto* refused = std::get_if<moves::Refused>(&verdict)) {
        log(LogLevel::Warning, "game " + asking.key() + ": a move by " + asking.uid + " is refused: " + refused->rule);
        throw Refusal(Error::PermissionDenied, "refused by the referee: " + refused->rule);
    }
    moves::Judged& judged = std::get<moves::Judged>(verdict);
    if (!judged.asWritten) replaceValue(lands, std::move(judged.lands));

    if (judged.endsHand) return {[this, dealing] { vault_.set(dealing, nullptr); }};
    if (judged.collected.empty()) return {};
    std::string taken;
    for (const rules::Card card : judged.collected) taken += card.name() + ' ';
    return {[this, dealing, taken] {
        const SharedValue before = vault_.read(dealing);
        vault_.set(dealing, Value((before->is_string() ? std::string(before->get_string()) : "") + taken));
    }};
}

std::vector<Referee::Effect> Referee::forget(const RecordChange& change) {
    const Path& path = change.path;
    const bool removesGame = change.after->is_null() && path.size() == 5 && path[0] == "QorvaGame" &&
                             path[1] == "Games" && path[3] == "actions" && path[4] == "current action";
    if (!removesGame) return {};
    const Path dealing = dealingOf(path.first(3));
    return {[this, dealing] {
        if (!vault_.read(dealing)->is_null()) vault_.set(dealing, nullptr);
    }};
}

}  // namespace qorva::server
