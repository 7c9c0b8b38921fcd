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

constexpr std::int64_t kDayMs = 86'400'000;
// The count that the dearest leave is charged by.
constexpr std::int64_t kMostLeavesCharged = 3;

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

LeavesOfADay LeavesOfADay::read(const Value& stored) {
    return {tree::asInteger(child(stored, "day")).value_or(0),
            static_cast<int>(
                std::clamp<std::int64_t>(tree::asInteger(child(stored, "count")).value_or(0), 0, kMostCounted))};
}

std::int64_t dayOf(std::int64_t unixMilliseconds) {
    return unixMilliseconds / kDayMs;
}

std::vector<Referee::Effect> Referee::judge(const Asking& asking, const Change& change, RecordChange& lands,
                                            std::int64_t now) {
    if (change.below == "actions/current action") return judgeMove(asking, change, lands, now);
    if (change.below == "exitedPlayers") countLeave(asking, change, lands, now);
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

// Whatever number the device wrote, the entry that lands is the server's: the day's leaves when the user was seated,
// and this one.
void Referee::countLeave(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now) const {
    Value after = change.after;
    const Value& earlier = child(change.before, asking.uid);
    if (!earlier.is_null()) {
        after.as_object()[asking.uid] = earlier;
    } else {
        int leaves = 0;
        for (const tree::Child& seat : tree::children(*asking.read("players"))) {
            if (tree::asText(child(*seat.value, "playerId")) != asking.uid) continue;
            leaves = LeavesOfADay::read(child(*seat.value, LeavesOfADay::kInSeat)).on(dayOf(now));
        }
        after.as_object()[asking.uid] = std::clamp<std::int64_t>(leaves + 1, 1, kMostLeavesCharged);
    }
    replaceValue(lands, tree::normalised(std::move(after)));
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
