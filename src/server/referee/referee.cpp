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

// The seats that another device moved for as the computer since they last wrote themselves present: {id: true}.
Path takenOverOf(const Path& game) {
    return Path("takenOver") / game.back();
}

// What the server saw itself of each seat, in the game's seat order.
moves::Attendance attendanceOf(const Asking& asking, const moves::SeatIds& ids) {
    const SharedValue players = asking.read("players");
    const SharedValue exited = asking.read("exitedPlayers");
    const SharedValue presence = asking.read("onlinestatus/players");
    moves::Attendance seen;
    for (const rules::Seat seat : rules::kSeats) {
        const std::string& id = ids[seat];
        const Value& record = child(*players, std::to_string(seat));
        seen[seat] = {.computer = child(record, "isComputer") == true && id.starts_with("Computer "),
                      .left = !child(*exited, id).is_null(),
                      .away = child(*presence, id) != true};
    }
    return seen;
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
    if (change.below == "onlinestatus") return judgePresence(asking, change);
    if (change.below == "exitedPlayers") countLeave(asking, change, lands, now);
    return {};
}

// A device writes its own seat present or away as it likes. Another seat it may only mark away, and only once another
// device's computer move for that seat was judged since the seat last wrote itself present.
std::vector<Referee::Effect> Referee::judgePresence(const Asking& asking, const Change& change) {
    const Value& before = child(change.before, "players");
    const Value& after = child(change.after, "players");
    const Path takenOver = takenOverOf(asking.node);
    const SharedValue seats = vault_.read(takenOver);
    for (const tree::Child& flag : tree::children(after)) {
        if (flag.key == asking.uid || child(before, flag.key) == *flag.value) continue;
        if (*flag.value == true) throw refused(asking, "another seat marked present");
        if (child(*seats, flag.key) != true) throw refused(asking, "another seat marked away that nobody moved for");
    }
    if (child(after, asking.uid) != true || child(*seats, asking.uid).is_null()) return {};
    return {[this, takenOver, uid = asking.uid] {
        Value seats = vault_.get(takenOver);
        seats.as_object().erase(uid);
        vault_.set(takenOver, seats.as_object().empty() ? Value() : std::move(seats));
    }};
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

    const moves::GameTerms terms = moves::gameTermsOf(*asking.read("players"), *asking.read("selectedShots"));
    const moves::Attendance seen = attendanceOf(asking, terms.ids);
    auto verdict = moves::judgeMove(
        change.before, change.after,
        {.terms = terms, .writer = asking.uid, .now = now, .seen = seen, .dealer = dealer, .dice = dice});
    if (const auto* refusal = std::get_if<moves::Refused>(&verdict)) throw refused(asking, refusal->rule);
    moves::Judged& judged = std::get<moves::Judged>(verdict);
    if (!judged.asWritten) replaceValue(lands, std::move(judged.lands));

    std::vector<Effect> effects;
    if (!judged.takenOver.empty()) {
        effects.push_back([this, takenOver = takenOverOf(asking.node), id = judged.takenOver] {
            Value seats = vault_.get(takenOver);
            if (!seats.is_object()) seats = tree::Object();
            seats.as_object()[id] = true;
            vault_.set(takenOver, std::move(seats));
        });
    }
    if (judged.endsHand) {
        effects.push_back([this, dealing] { vault_.set(dealing, nullptr); });
    } else if (!judged.collected.empty()) {
        std::string taken;
        for (const rules::Card card : judged.collected) taken += card.name() + ' ';
        effects.push_back([this, dealing, taken] {
            const SharedValue before = vault_.read(dealing);
            vault_.set(dealing, Value((before->is_string() ? std::string(before->get_string()) : "") + taken));
        });
    }
    return effects;
}

Refusal Referee::refused(const Asking& asking, const std::string& rule) {
    return Refusal(Error::PermissionDenied, "refused by the referee: " + rule,
                   "game " + asking.key() + ": a write by " + asking.uid + " is refused: " + rule);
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
    return {[this, game = path.first(3)] {
        for (const Path& kept : {dealingOf(game), takenOverOf(game)}) {
            if (!vault_.read(kept)->is_null()) vault_.set(kept, nullptr);
        }
    }};
}

}  // namespace qorva::server
