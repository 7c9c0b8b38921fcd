#include "server/referee/referee.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>

#include "moves/judge.h"
#include "rules/deal.h"
#include "server/log.h"
#include "server/refusal.h"
#include "tree/json_text.h"
#include "tree/push_keys.h"

namespace qorva::server {
namespace {

using tree::child;
using tree::Path;
using tree::Value;

// A message's key is a push key (tree/push_keys.h) of the server's time as the device knows it: a little ahead of the
// server's clock, or behind by as long as a write may wait for a link that came back.
constexpr std::int64_t kKeyAheadMs = 60'000;
constexpr std::int64_t kKeyBehindMs = 5 * 60'000;
// The picture's name that an emoji, phrase or voice message carries, as the app's resources are named.
constexpr std::size_t kMaxItemName = 64;
// A game holds at most 2,000 messages, and each of its four seats may write a quarter of them, so that nobody can
// silence the others.
constexpr std::int64_t kMessagesOfOneWriter = 500;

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
    const auto keyTime = tree::PushKeys::timeOf(key);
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

// How many messages each writer has sent to the game: {id: count}.
Path chatOf(const Path& game) {
    return Path("chat") / game.back();
}

// The name that the game seated this player with.
std::string seatNameOf(const Value& players, const std::string& uid) {
    std::string name;
    for (const tree::Child& seat : tree::children(players)) {
        if (child(*seat.value, "playerId") == Value(uid.c_str())) {
            name = tree::asText(child(*seat.value, "playerName")).value_or("");
        }
    }
    return name;
}

// The seats that another device moved for as the computer since they last wrote themselves present: {id: true}.
Path takenOverOf(const Path& game) {
    return Path("takenOver") / game.back();
}

// What the server saw itself of each seat, in the game's seat order, as it is now. A flag of false is the seat's own
// word, or another device's after a takeover that still stands; a seat without a word is away only once taken over.
moves::Attendance attendanceOf(const Asking& asking, const Value& players, const moves::SeatIds& ids,
                               const Value& takenOver) {
    const SharedValue exited = asking.read("exitedPlayers");
    const SharedValue presence = asking.read("onlinestatus/players");
    moves::Attendance seen;
    for (const rules::Seat seat : rules::kSeats) {
        const std::string& id = ids[seat];
        seen[seat] = {.computer = isComputerSeat(child(players, std::to_string(seat))),
                      .left = !child(*exited, id).is_null(),
                      .away = child(*presence, id) == false || child(takenOver, id) == true};
    }
    return seen;
}

// What the server's computer came to wish for as each seat's trump in the game, from its bids: {id: suit letter}.
Path trumpWishesOf(const Path& game) {
    return Path("trumpWishes") / game.back();
}

rules::PerSeat<std::optional<rules::Suit>> wishesOf(const Value& kept, const moves::SeatIds& ids) {
    rules::PerSeat<std::optional<rules::Suit>> wishes{};
    for (const rules::Seat seat : rules::kSeats)
        wishes[seat] = rules::parseSuit(tree::asText(child(kept, ids[seat])).value_or(""));
    return wishes;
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

}  // namespace

std::vector<Referee::Effect> Referee::judge(const Asking& asking, const Change& change, RecordChange& lands,
                                            std::int64_t now) {
    if (asking.node[0] == "Users") {
        judgeUserTexts(asking, change);
        judgeOffset(asking, change, lands, now);
    } else if (asking.node[1] == "rooms") {
        return judgeSharedRoom(asking, change);
    } else if (asking.node[1] == "PrivateRooms") {
        return judgePrivateRoom(asking, change);
    } else if (asking.node[1] == "WaitingPlayers") {
        judgeRoomRequest(asking, change, lands);
        judgeRequest(asking, change, now);
    } else if (change.below == "actions/current action") {
        return judgeMove(asking, change, lands, now);
    } else if (change.below == "onlinestatus") {
        return judgePresence(asking, change);
    } else if (change.below == "exitedPlayers") {
        takeLeave(asking, change);
    } else if (change.below.size() == 2 && change.below[0] == "Messages") {
        return judgeMessage(asking, change, lands, now);
    } else if (change.below == "type") {
        judgeGameType(asking, lands);
    }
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
    return endTakeover(asking, change);
}

std::vector<Referee::Effect> Referee::hear(const Asking& asking, const Change& said) {
    if (said.below != "onlinestatus") return {};
    if (asking.tree.exists(asking.node / "actions/current action/earnedcoinslist")) return {};
    return endTakeover(asking, said);
}

// The seat's own word, whatever the flag read before: it is at the table and awake, so one takeover licenses nothing
// after it.
std::vector<Referee::Effect> Referee::endTakeover(const Asking& asking, const Change& change) {
    const Path takenOver = takenOverOf(asking.node);
    if (child(child(change.after, "players"), asking.uid) != true) return {};
    if (child(*vault_.read(takenOver), asking.uid).is_null()) return {};
    return {[this, takenOver, uid = asking.uid] {
        Value seats = vault_.get(takenOver);
        if (!seats.is_object()) return;
        seats.as_object().erase(uid);
        vault_.set(takenOver, seats.as_object().empty() ? Value() : std::move(seats));
    }};
}

// A message speaks for its writer only: it carries the name that the writer was seated with, whatever it says.
std::vector<Referee::Effect> Referee::judgeMessage(const Asking& asking, const Change& change, RecordChange& lands,
                                                   std::int64_t now) {
    const bool awarded = asking.tree.exists(asking.node / "actions/current action/earnedcoinslist");
    const auto broken = brokenMessageRule(*asking.read("type"), awarded, change.below.back(), change.after, now);
    if (broken) throw refused(asking, *broken);
    const Path chat = chatOf(asking.node);
    // The other messages of the same write count too, though the vault learns of them only once all are judged.
    const std::string writing = (chat / asking.uid).text();
    const auto unwritten = unwrittenMessages_.find(writing);
    const std::int64_t sent = tree::asInteger(child(*vault_.read(chat), asking.uid)).value_or(0) +
                              (unwritten == unwrittenMessages_.end() ? 0 : unwritten->second);
    if (sent >= kMessagesOfOneWriter) {
        throw refused(asking, "a player writes at most " + std::to_string(kMessagesOfOneWriter) + " messages a game");
    }

    const std::string name = seatNameOf(*asking.read("players"), asking.uid);
    if (child(change.after, "sendername") != Value(name.c_str())) {
        Value message = change.after;
        message.as_object()["sendername"] = name;
        replace(lands, tree::normalised(std::move(message)));
    }
    ++unwrittenMessages_[writing];
    const auto judged = std::shared_ptr<void>(nullptr, [this, writing](void*) {
        if (--unwrittenMessages_[writing] == 0) unwrittenMessages_.erase(writing);
    });
    return {[this, chat, uid = asking.uid, judged] {
        Value counts = vault_.get(chat);
        if (!counts.is_object()) counts = tree::Object();
        Value& count = counts.as_object()[uid];
        count = tree::asInteger(count).value_or(0) + 1;
        vault_.set(chat, std::move(counts));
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

    const SharedValue players = asking.read("players");
    const moves::GameTerms terms = moves::gameTermsOf(*players, *asking.read("selectedShots"));
    const moves::Attendance seen = attendanceOf(asking, *players, terms.ids, *vault_.read(takenOverOf(asking.node)));
    const Path trumpWishes = trumpWishesOf(asking.node);
    auto verdict = moves::judgeMove(change.before, change.after,
                                    {.terms = terms,
                                     .writer = asking.uid,
                                     .now = now,
                                     .seen = seen,
                                     .dealer = dealer,
                                     .dice = dice,
                                     .trumpWishes = wishesOf(*vault_.read(trumpWishes), terms.ids)});
    if (const auto* refusal = std::get_if<moves::Refused>(&verdict)) throw refused(asking, refusal->rule);
    moves::Judged& judged = std::get<moves::Judged>(verdict);
    if (!judged.asWritten) replace(lands, std::move(judged.lands));

    std::vector<Effect> effects;
    if (!judged.takenOver.empty()) {
        effects.push_back([this, takenOver = takenOverOf(asking.node), id = judged.takenOver] {
            Value seats = vault_.get(takenOver);
            if (!seats.is_object()) seats = tree::Object();
            seats.as_object()[id] = true;
            vault_.set(takenOver, std::move(seats));
        });
    }
    if (judged.trumpWish) {
        effects.push_back(
            [this, trumpWishes, id = judged.move.player.str(), suit = rules::suitLetter(*judged.trumpWish)] {
                Value wishes = vault_.get(trumpWishes);
                if (!wishes.is_object()) wishes = tree::Object();
                wishes.as_object()[id] = suit;
                vault_.set(trumpWishes, std::move(wishes));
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

void Referee::replace(RecordChange& lands, Value value) {
    lands.text = tree::serialise(value);
    lands.after = share(std::move(value));
}

Refusal Referee::refused(const Asking& asking, const std::string& rule) {
    return Refusal(Error::PermissionDenied, "refused by the referee: " + rule,
                   "game " + asking.key() + ": a write by " + asking.uid + " is refused: " + rule);
}

std::vector<Referee::Effect> Referee::forget(const RecordChange& change) {
    const Path& path = change.path;
    const bool removesGame = change.after->is_null() && path.size() == 5 && path[0] == "QorvaGame" &&
                             path[1] == "Games" && path[3] == "actions" && path[4] == "current action";
    if (!removesGame) return forgetRoom(change);
    const Path game = path.first(3);
    return {forgetting(dealingOf(game)), forgetting(takenOverOf(game)), forgetting(chatOf(game)),
            forgetting(trumpWishesOf(game))};
}

Referee::Effect Referee::forgetting(Path kept) {
    return [this, kept = std::move(kept)] {
        if (!vault_.read(kept)->is_null()) vault_.set(kept, nullptr);
    };
}

}  // namespace qorva::server
