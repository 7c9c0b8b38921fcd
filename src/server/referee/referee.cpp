#include "server/referee/referee.h"

#include <algorithm>
#include <optional>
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

// A message's key is a push key (tree/push_keys.h) of the server's time as the device knows it: a little ahead of the
// server's clock, or behind by as long as a write may wait for a link that came back.
constexpr std::string_view kKeyDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kKeyTimeDigits = 8;
constexpr std::size_t kKeyLength = 1 + kKeyTimeDigits + 11;
constexpr std::int64_t kKeyAheadMs = 60'000;
constexpr std::int64_t kKeyBehindMs = 5 * 60'000;
// The picture's name that an emoji, phrase or voice message carries, as the app's resources are named.
constexpr std::size_t kMaxItemName = 64;

// The time in a push key; nothing for a key of another form.
std::optional<std::int64_t> timeOfPushKey(std::string_view key) {
    if (key.size() != kKeyLength || key.front() != 'k') return std::nullopt;
    std::int64_t time = 0;
    for (std::size_t index = 1; index < key.size(); ++index) {
        const std::size_t digit = kKeyDigits.find(key[index]);
        if (digit == std::string_view::npos) return std::nullopt;
        if (index <= kKeyTimeDigits) time = time * static_cast<std::int64_t>(kKeyDigits.size()) + digit;
    }
    return time;
}

bool isItemName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxItemName && std::ranges::all_of(name, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    });
}

// The first rule of a chat message that a new message under `key` breaks, at the server's time `now`, in a game of
// the type `gameType` that has or has not been awarded.
std::optional<std::string> brokenMessageRule(const Value& gameType, bool awarded, std::string_view key,
                                             const Value& message, std::int64_t now) {
    if (awarded) return "no message after the award";
    const auto keyTime = timeOfPushKey(key);
    if (!keyTime || *keyTime > now + kKeyAheadMs || *keyTime < now - kKeyBehindMs) {
        return "a message's key is a push key of the server's time";
    }
    static const std::vector<std::string> kFields{"senderid", "sendername", "text", "timestamp", "type"};
    std::vector<std::string> fields;
    for (const tree::Child& field : tree::children(message)) fields.push_back(field.key);
    std::ranges::sort(fields);
    if (fields != kFields || !child(message, "senderid").is_string() || !child(message, "sendername").is_string() ||
        !child(message, "text").is_string() || !child(message, "type").is_string()) {
        return "a message has the fields of a message, and no other";
    }
    if (child(message, "timestamp") != Value(now)) return "a message's timestamp is the server's";
    const std::string_view type = child(message, "type").get_string();
    const std::string_view text = child(message, "text").get_string();
    if (type == "text") {
        if (gameType != "Private") return "typed text only at a private room's table";
        return std::nullopt;
    }
    if (type != "emoji" && type != "phrase" && type != "voice") {
        return "a message's type is text, emoji, phrase or voice";
    }
    if (!isItemName(text)) return "an emoji, phrase or voice names a picture";
    return std::nullopt;
}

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
    if (change.below.size() == 2 && change.below[0] == "Messages") judgeMessage(asking, change, now);
    return {};
}

void Referee::judgeMessage(const Asking& asking, const Change& change, std::int64_t now) {
    const bool awarded = asking.tree.exists(asking.node / "actions/current action/earnedcoinslist");
    const auto broken = brokenMessageRule(*asking.read("type"), awarded, change.below.back(), change.after, now);
    if (!broken) return;
    log(LogLevel::Warning, "game " + asking.key() + ": a message from " + asking.uid + " is refused: " + *broken);
    throw Refusal(Error::PermissionDenied, "refused by the referee: " + *broken);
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
