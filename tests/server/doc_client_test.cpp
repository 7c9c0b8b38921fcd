// A client written from docs/protocol.md alone, against a real qorva-server over real sockets. It speaks JSON that it
// builds itself over a bare WebSocket, and it takes from rules/ only what the page points to there: which cards may be
// played and which trumps may be named. If it stops working, the page no longer says what the server wants.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/json.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "load/process.h"
#include "load/server_process.h"
#include "rules/trick.h"
#include "rules/trump.h"
#include "server/host/socket_client.h"

namespace qorva {
namespace {

namespace json = boost::json;
using Clock = std::chrono::steady_clock;

// Bounds each single wait, not the test: a whole game makes hundreds of waits, and each starts its
// own minute.
constexpr auto kPatience = std::chrono::seconds(60);
// A game of five hands, so that hands end both with the game and before it.
constexpr int kHands = 5;
// In ASCII order, so that numbers written with these digits at equal length sort as text the way
// they sort as numbers. pushKey depends on that.
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Runs the network's handlers on the calling thread until the condition holds, so the tests need
// no locks: a connection's state changes only while someone waits here.
void runUntil(boost::asio::io_context& io, const std::function<bool()>& condition, const std::string& what) {
    const auto deadline = Clock::now() + kPatience;
    while (!condition()) {
        if (Clock::now() > deadline) throw std::runtime_error("waited in vain for " + what);
        // An io_context that ran out of work stays stopped and would return at once from then on;
        // restarting it lets the next turn wait again. The 100 ms bound brings the loop back to
        // the deadline even when nothing arrives.
        io.restart();
        io.run_one_for(std::chrono::milliseconds(100));
    }
}

std::string text(const json::value& value) {
    return value.is_string() ? std::string(value.get_string()) : "";
}

// Returns a reference to a shared null for a missing key, so that lookups can be chained without
// checks. The reference otherwise points into the map, which has to outlive it.
const json::value& at(const json::object& map, std::string_view key) {
    static const json::value none;
    const json::value* found = map.if_contains(key);
    return found ? *found : none;
}

// Anything but an object reads as an empty one, so a chain through a missing or plain value ends
// in null instead of an exception.
const json::value& at(const json::value& value, std::string_view key) {
    static const json::object none;
    return at(value.is_object() ? value.get_object() : none, key);
}

// A counter reads the same whether it is stored as a number or as text; absent is 0.
int number(const json::value& value) {
    if (value.is_int64()) return static_cast<int>(value.get_int64());
    // Throws for text that doesn't begin with a number, such as "pass"; such a value must not be
    // read as a counter.
    if (value.is_string()) return std::stoi(std::string(value.get_string()));
    return 0;
}

// Treats null, an empty object and an empty array alike, as the tree keeps no empty nodes. Zero,
// false and empty text are values and count as present.
bool isAbsent(const json::value& value) {
    return value.is_null() || (value.is_object() && value.get_object().empty()) ||
           (value.is_array() && value.get_array().empty());
}

// Applies one entry of a change event: the value replaces what lies at the path below the listened node.
void applyChange(json::value& root, std::string_view path, const json::value& value) {
    // An empty path is the listened node itself, so the whole copy is replaced, also by null when
    // the node is gone.
    if (path.empty()) {
        root = value;
        return;
    }
    // Splits the path at its slashes: "a/b" gives "a", then "b". At the last key slash is npos,
    // and the overlong length simply takes the rest of the text.
    std::vector<std::string> keys;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        keys.emplace_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Holds the nodes from the root down to the parent of the last key: trail[i] lies in trail[i -
    // 1] under keys[i - 1]. The clean-up at the end walks back along it.
    std::vector<json::value*> trail{&root};
    for (std::size_t index = 0; index + 1 < keys.size(); ++index) {
        json::value& node = *trail.back();
        // A path through a list names items by their index, so the list becomes a map first:
        // ["x","y"] turns into {"0":"x","1":"y"}, and the next key finds its item by name.
        if (node.is_array()) {
            json::object map;
            for (std::size_t item = 0; item < node.get_array().size(); ++item)
                map[std::to_string(item)] = node.get_array()[item];
            node = std::move(map);
        }
        if (!node.is_object()) {
            // Where the path leads on through nothing there is nothing to remove, and a removal
            // must not build maps on its way.
            if (isAbsent(value)) return;
            node.emplace_object();
        }
        // Makes an empty entry if the key is new. Adding it may move the other entries of this
        // map, but the pointers already in the trail lead to this map and those above, which stay
        // put.
        trail.push_back(&node.get_object()[keys[index]]);
    }
    json::value& parent = *trail.back();
    if (isAbsent(value)) {
        if (parent.is_object()) parent.get_object().erase(keys.back());
    } else {
        if (!parent.is_object()) parent.emplace_object();
        parent.get_object()[keys.back()] = value;
    }
    // A parent goes with its last child.
    for (std::size_t index = trail.size() - 1; index > 0; --index) {
        // Works upwards from the deepest parent and stops at the first that still holds something.
        // Removing a/b from {"a":{"b":1}} leaves a empty, so a goes too; the root itself stays, as
        // an empty map.
        if (!isAbsent(*trail[index])) break;
        trail[index - 1]->get_object().erase(keys[index - 1]);
    }
}

// One connection to one instance, with the copies of what its listeners see.
class Connection {
public:
    // Returns only after hello has been answered, so that a Connection that exists can be used at
    // once, with the server's clock already estimated. The handlers keep a pointer to this object.
    Connection(boost::asio::io_context& io, const std::string& url, const std::string& instance) : io_(io) {
        socket_ = server::SocketClient::connect(
            io, server::InstanceAddress(url, instance),
            {.opened =
                 [this] {
                     open_ = true;
                     // Requests made before the socket opened go out now, in the order they were
                     // made. Taking the list out by exchange leaves it empty.
                     for (std::string& message : std::exchange(unsent_, {})) socket_->send(std::move(message));
                 },
             .received = [this](std::string_view message) { receive(message); },
             .ended = [this](const std::string& reason) { ended_ = reason.empty() ? "closed" : reason; }});
        // Drawn from the machine's own randomness and not from the fixture's seeded generator, so
        // that no two connections present the same client key.
        std::string client;
        std::mt19937_64 random(std::random_device{}());
        for (int digit = 0; digit < 20; ++digit) client += kDigits[random() % kDigits.size()];
        const auto sent = Clock::now();
        const std::int64_t time = call({{"op", "hello"}, {"version", 1}, {"client", client}}).at("time").as_int64();
        // Assumes that the server read its clock halfway through the exchange. Sent at 1000 and
        // answered at 1040 with time 5000, the midpoint is 1020 and the offset 3980. The estimate
        // is off by half the exchange at most, and the exchange includes any wait for the socket
        // to open.
        offset_ = std::chrono::milliseconds(time) - std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        (Clock::now() - sent) / 2 + sent.time_since_epoch());
    }
    // Rules out moving as well as copying, since the socket's handlers hold this object's address.
    // The fixture therefore builds connections in place in a deque.
    Connection(const Connection&) = delete;

    // Sends one request and runs the network until its answer is in, so a caller has one request
    // under way at a time. An error answer is returned like any other; only the end of the
    // connection throws.
    json::object ask(json::object request) {
        const std::int64_t id = ++lastId_;
        request["id"] = id;
        std::string message = json::serialize(request);
        open_ ? socket_->send(std::move(message)) : unsent_.push_back(std::move(message));
        runUntil(
            io_, [&] { return answers_.contains(id) || !ended_.empty(); }, "an answer to " + message);
        // The answer is looked for first: one that arrived before the connection ended still
        // counts.
        if (!answers_.contains(id)) throw std::runtime_error("the connection ended: " + ended_);
        // Takes the answer out of the map, which therefore holds only answers that nobody has
        // collected yet.
        return answers_.extract(id).mapped();
    }

    // Throws unless the answer is a success.
    json::object call(json::object request) {
        json::object answer = ask(request);
        if (answer.contains("error")) throw std::runtime_error(json::serialize(answer));
        return answer;
    }

    // The listener's id, by which its copy is found.
    std::int64_t listen(const std::string& path) {
        const json::object answer = call({{"op", "listen"}, {"path", path}});
        // The request's id doubles as the listener's name in later change events, so the copy is
        // stored under it. The answer's value is the starting state that those events build on.
        const std::int64_t id = answer.at("id").as_int64();
        views_[id] = answer.at("value");
        return id;
    }
    // The reference stays valid as long as the connection, but what it shows changes whenever the
    // network runs. A caller who needs a fixed state has to copy it. An unknown listener throws.
    const json::value& view(std::int64_t listener) const { return views_.at(listener); }

    // The server's time now, as this client estimates it.
    std::int64_t serverTime() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch() + offset_).count();
    }

private:
    void receive(std::string_view message) {
        const json::object received = json::parse(message).as_object();
        // Only answers carry an id; events name a listener instead. An answer is just put aside
        // here, and ask() picks it up on its next look.
        if (received.contains("id")) {
            answers_[received.at("id").as_int64()] = received;
            return;
        }
        if (text(received.at("event")) != "change") return;
        const auto view = views_.find(received.at("listener").as_int64());
        // Events for a listener without a copy are dropped, as there is no starting value to apply
        // them to.
        if (view == views_.end()) return;
        for (const auto& [path, value] : received.at("changes").as_object()) applyChange(view->second, path, value);
    }

    boost::asio::io_context& io_;
    std::shared_ptr<server::SocketClient> socket_;
    std::vector<std::string> unsent_;
    std::map<std::int64_t, json::object> answers_;
    std::map<std::int64_t, json::value> views_;
    std::int64_t lastId_ = 0;
    bool open_ = false;
    // Empty means that the connection still lives, which is why an end without a reason is
    // recorded as "closed".
    std::string ended_;
    std::chrono::milliseconds offset_{};
};

// Writes the time in base 62, filled from the right to a fixed eight digits, so that keys sort as
// text by time: 125 is 2 times 62 plus 1 and gives "00000021". The 11 random digits tell apart
// keys of the same millisecond.
std::string pushKey(std::int64_t serverTime, std::mt19937_64& random) {
    std::string key(8, '0');
    for (auto digit = key.rbegin(); digit != key.rend(); ++digit, serverTime /= 62) *digit = kDigits[serverTime % 62];
    for (int digit = 0; digit < 11; ++digit) key += kDigits[random() % 62];
    return "k" + key;
}

// The two pointers lead into the fixture's deque, whose elements stay in place as more connections
// are added. The numbers are listener ids: announcement belongs to the lobby connection and game
// to the table one, and neither means anything on the other.
struct Person {
    std::string uid;
    std::string token;
    std::string name;
    Connection* lobby = nullptr;
    Connection* table = nullptr;
    std::int64_t announcement = 0;
    std::int64_t game = 0;
};

// The ranks in order; the card's name is its suit letter and its rank.
int rankOf(const std::string& card) {
    // The position is the rank's strength, from 0 for the 2 to 12 for the ace. Text that isn't in
    // the list comes out as 13, above the ace.
    static const std::vector<std::string> ranks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
    return static_cast<int>(std::ranges::find(ranks, card.substr(1)) - ranks.begin());
}

// Pads the round to a fixed width inside a move's type, so the digits of hand, round and place
// can't run together: 7 gives "07" and 12 stays "12".
std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// The card names are the keys of the stored hand; the values beside them aren't looked at.
rules::CardSet cardsOf(const json::value& hand) {
    rules::CardSet cards;
    for (const auto& entry : hand.as_object()) cards.add(rules::parseCard(entry.key()).value());
    return cards;
}

// Gives each test its own server over a temporary folder. Members are destroyed in reverse order,
// so the connections go before the io_context they refer to, and the server goes before its
// folder.
class DocClient : public testing::Test {
protected:
    void SetUp() override { server.emplace(folder.path()); }

    Connection& connect(const std::string& instance) { return connections.emplace_back(io, server->url(), instance); }

    json::object set(Connection& to, const std::string& path, json::value value) {
        return to.call({{"op", "set"}, {"path", path}, {"value", std::move(value)}});
    }

    // Signs in a guest, makes the user's record, and asks for a social game at the lowest stake.
    Person arrive(int number) {
        Person person;
        person.lobby = &connect("default");
        const json::object guest = person.lobby->call({{"op", "guest"}});
        person.uid = text(guest.at("account").at("uid"));
        person.token = text(guest.at("token"));
        person.name = "Reader " + std::to_string(number);
        set(*person.lobby, "Users/" + person.uid,
            {{"id", person.uid}, {"username", person.name}, {"photo", "1"}, {"coins", 100}});
        // Listens first and then clears what an earlier game may have left. The waiting entry is
        // written last: a clearing after it could wipe out the new announcement.
        person.announcement = person.lobby->listen("QorvaGame/GamesPending/" + person.uid);
        person.lobby->listen("QorvaGame/RoomsPending/" + person.uid);
        set(*person.lobby, "QorvaGame/GamesPending/" + person.uid, nullptr);
        set(*person.lobby, "QorvaGame/RoomsPending/" + person.uid, nullptr);
        set(*person.lobby, "QorvaGame/WaitingPlayers/" + pushKey(person.lobby->serverTime(), random),
            {{"playerId", person.uid}, {"selectedGrade", 0}, {"selectedShots", kHands}});
        // Doesn't wait to be seated, as that takes four players and the caller brings them in one
        // after another.
        return person;
    }

    load::TempFolder folder;
    std::optional<load::ServerProcess> server;
    boost::asio::io_context io;
    std::deque<Connection> connections;
    std::mt19937_64 random{11};
};

// What the page says a device writes for each move: the stored node, changed.
class Moves {
public:
    Moves(const std::vector<std::string>& seats, std::string selectedGrade, int shots)
        : seats_(seats), selectedGrade_(std::move(selectedGrade)), shots_(shots) {}

    // Gives 4 for a uid that isn't at the table, which is no valid index, so callers pass only
    // seated players.
    int seatOf(const std::string& uid) const {
        return static_cast<int>(std::ranges::find(seats_, uid) - seats_.begin());
    }
    // Wraps round the table: one step after seat 3 is seat 0. Two steps lead to the partner, so
    // seats 0 and 2 form one team and seats 1 and 3 the other.
    const std::string& after(const std::string& uid, int steps = 1) const { return seats_[(seatOf(uid) + steps) % 4]; }
    const std::string& partner(const std::string& uid) const { return after(uid, 2); }

    // What every move writes, the first too.
    json::object common(json::object node, const std::string& writer) const {
        // Works on a copy, which leaves the stored node intact for the comparison when the move is
        // written. The number starts at 0 and grows by one with each move, which is how the test
        // sees that a move has reached a seat.
        node["actionId"] = node.contains("actionId") ? number(at(node, "actionId")) + 1 : 0;
        node["writter"] = writer;
        node["duration"] = 16;
        // The server puts its own time in place of this. What is stored then differs from what was
        // written, so the next move has to start from the listener's copy and not from this node.
        node["timestamp"] = {{".server", "timestamp"}};
        return node;
    }

    // What every move after the start writes.
    json::object later(json::object node, const std::string& writer, const std::string& type, bool noSeat) const {
        node = common(std::move(node), writer);
        const int step = number(at(node, "step")) + 1;
        node["step"] = step;
        // The previous move may have left this mark, so it is removed before it is set again;
        // otherwise a player's move would go on looking like one that belongs to no seat.
        node.erase("computer");
        if (noSeat) node["computer"] = std::to_string(step);
        // Takes the digits after the slash as a number, which drops leading zeros: "playcard/0001"
        // gives "1" and "playcard/2073" gives "2073". Types without a slash leave the earlier
        // ActionNo in place.
        if (const auto slash = type.find('/'); slash != std::string::npos)
            node["ActionNo"] = std::to_string(std::stoi(type.substr(slash + 1)));
        node["round"] = number(at(node, "round"));
        node["type"] = type;
        return node;
    }

    // Built on common() and not on later(), so the opening move gets neither step nor round. The
    // first move after it then counts as step 1.
    json::object start(json::object node, const std::string& writer) const {
        node = common(std::move(node), writer);
        node["type"] = "startgame";
        node["player"] = node["turn"] = node["lastroundstartplayer"];
        node["gamestarted"] = "true";
        return node;
    }

    // The first seat from the hand's opener that is not in the passed list.
    std::optional<std::string> bidder(const json::object& node) const {
        const std::string opener = text(at(node, "lastroundstartplayer"));
        for (int step = 0; step < 4; ++step) {
            // The passed list holds everyone who has spoken, those who bid included (see bid()). A
            // seat thus speaks once, and no seat is found after four calls.
            if (at(at(node, "passedlist"), after(opener, step)).is_null()) return after(opener, step);
        }
        return std::nullopt;
    }

    json::object bid(json::object node, const std::string& call) const {
        const std::string seat = bidder(node).value();
        // Looks at the bids made before this call, so it must be read before the call is entered
        // below.
        const bool someoneBid = !isAbsent(node["orderslist"]);
        const int spoken =
            static_cast<int>(at(node, "passedlist").is_object() ? node["passedlist"].as_object().size() : 0);
        std::string next = seat;
        for (int step = 1; step < 4; ++step) {
            if (at(at(node, "passedlist"), after(seat, step)).is_null()) {
                next = after(seat, step);
                break;
            }
        }
        // The fourth speaker ends the auction if somebody bid before. If nobody did, the loop
        // above found no seat still to speak, and the turn stays with this one.
        if (spoken == 3 && someoneBid) next = "no-next-turn";
        node = later(std::move(node), seat, "playorder" + seat, false);
        node["player"] = seat;
        node["turn"] = next;
        node["order"] = call;
        // Each call goes into the passed list, as it serves to find the next speaker; only real
        // bids go into the orders list, by which the winner is found.
        edit(node, "passedlist")[seat] = call;
        if (call != "pass") edit(node, "orderslist")[seat] = call;
        node.erase("earnedcoinslist");
        return node;
    }

    json::object closeAuction(json::object node, const std::string& writer) const {
        std::string winner;
        int highest = 0;
        const std::string opener = text(at(node, "lastroundstartplayer"));
        // Goes round from the opener, so the dealer comes last, at step 3. With calls of 7, 8,
        // pass and 8 the second seat takes over at 8 and the dealer then wins by equalling it. A
        // pass has no entry here and is skipped.
        for (int step = 0; step < 4; ++step) {
            const json::value& bid = at(at(node, "orderslist"), after(opener, step));
            // Only the dealer, who speaks last, takes a bid over by equalling it.
            if (!bid.is_null() && (number(bid) > highest || (number(bid) == highest && step == 3))) {
                highest = number(bid);
                winner = after(opener, step);
            }
        }
        node = later(std::move(node), writer, "selectcutter", false);
        node["player"] = node["turn"] = node["orderselectedplayer"] = node["orderplayer"] = winner;
        node["order"] = node["orderselected"] = std::to_string(highest);
        node["gamebegin"] = "true";
        // Both lists have done their work. With them gone, orderselected is what tells that the
        // auction is over and a trump is due.
        node.erase("passedlist");
        node.erase("orderslist");
        return node;
    }

    json::object trump(json::object node) const {
        const std::string seat = text(at(node, "orderselectedplayer"));
        // The dealer sits just before the opener, so the seat after the dealer is the opener's.
        // The bid and this position go into the choice because the rules for naming a trump take
        // them into account.
        const rules::TrumpChoice choice{.hand = cardsOf(node["handcards"].at(seat)),
                                        .bid = number(at(node, "orderselected")),
                                        .byDealer = after(seat) == text(at(node, "lastroundstartplayer"))};
        node = later(std::move(node), seat, "cutter", false);
        node["player"] = node["turn"] = seat;
        node["cutter"] = rules::suitLetter(choice.nameable().front());
        return node;
    }

    json::object card(json::object node) const {
        const std::string seat = text(at(node, "turn"));
        const int shot = number(at(node, "shot"));
        const int round = number(at(node, "round"));
        const json::object lying = at(node, "landcards").is_object() ? node["landcards"].as_object() : json::object{};
        rules::Trick trick;
        // Goes by place number and not by the map's own order: the first play decides which suit
        // was led, so the order of the trick has to be right. An entry reads card, slash, uid.
        for (std::size_t place = 1; place <= lying.size(); ++place) {
            const std::string entry = text(lying.at("place" + std::to_string(place)));
            trick.plays.push_back({static_cast<rules::Seat>(seatOf(entry.substr(entry.find('/') + 1))),
                                   rules::parseCard(entry.substr(0, entry.find('/'))).value()});
        }
        const rules::Suit trump = rules::parseSuit(text(at(node, "cutter"))).value();
        // Any legal card will do, so the first is taken. The suit to follow comes from the cards
        // lying, and the hand from the stored node.
        const rules::Card chosen = *rules::legalCards(cardsOf(node["handcards"].at(seat)), trick, trump).begin();
        const int place = trick.size() + 1;
        // Joins hand, two-digit round and place: hand 1, round 4, place 2 gives "playcard/1042".
        const std::string type = "playcard/" + std::to_string(shot) + twoDigits(round) + std::to_string(place);

        node = later(std::move(node), seat, type, false);
        node["player"] = seat;
        node["turn"] = after(seat);
        node["card"] = chosen.name();
        node["cardplace"] = "place" + std::to_string(place);
        edit(node, "landcards")["place" + std::to_string(place)] = chosen.name() + "/" + seat;
        edit(edit(node, "handcards"), seat).erase(chosen.name());
        // The first three cards only pass the turn on. The fourth also settles the trick below, in
        // the same write, and overrides the turn set above.
        if (place < 4) return node;

        // The highest trump takes the trick, or else the highest card of the suit led.
        trick.plays.push_back({static_cast<rules::Seat>(seatOf(seat)), chosen});
        const auto beats = [&](const rules::Card& a, const rules::Card& b) {
            // Compares the group first and the rank second: trumps are 2, the suit led 1, others
            // 0. An ace of another suit, (0, 12), thus loses to the 2 of the suit led, (1, 0).
            const auto weight = [&](const rules::Card& card) {
                return std::pair(card.suit == trump ? 2 : card.suit == trick.ledSuit() ? 1 : 0, rankOf(card.name()));
            };
            return weight(a) > weight(b);
        };
        rules::Play best = trick.plays.front();
        for (const rules::Play& play : trick.plays)
            if (beats(play.card, best.card)) best = play;
        const std::string winner = seats_[best.seat];
        node["turn"] = node["cardwinplayer"] = winner;
        node["cardwin"] = best.card.name();
        node["lastcardsround"] = round;
        node["lastcardsshot"] = shot;
        // Counts the tricks finished in this hand. If 12 were finished before, this was the
        // thirteenth and the count of hands goes up as well. The round itself stays until the
        // trick is cleared away.
        const int finished = number(at(node, "waitinground"));
        node["waitinground"] = finished + 1;
        if (finished == 12) node["waitingshot"] = number(at(node, "waitingshot")) + 1;
        // The trick is added for both partners, so each seat's score is that of its team and
        // either partner's can be read for it.
        json::object& scores = edit(node, "scorelist");
        for (const std::string& uid : {winner, partner(winner)})
            scores["score" + uid] = std::to_string(number(scores["score" + uid]) + 1);
        return node;
    }

    json::object endTrick(json::object node, const std::string& writer) const {
        // Ends in 5, one past the four places, so that the number goes on rising after the fourth
        // card: round 3 of hand 0 runs from 0031 to 0034 and then 0035. It has to be built before
        // the round is changed below.
        const std::string type =
            "newplay/" + std::to_string(number(at(node, "shot"))) + twoDigits(number(at(node, "round"))) + "5";
        json::object cards;
        for (int place = 1; place <= 4; ++place) {
            const std::string entry = text(node["landcards"].at("place" + std::to_string(place)));
            cards["card" + std::to_string(place - 1)] = entry.substr(0, entry.find('/'));
        }
        const std::string winner = text(at(node, "cardwinplayer"));
        node = later(std::move(node), writer, type, true);
        node["player"] = node["turn"] = winner;
        node.erase("landcards");
        node["lastroundcards"] = std::move(cards);
        // Already raised when the fourth card was played, so it is the number of the next round.
        node["round"] = number(at(node, "waitinground"));
        return node;
    }

    // After the thirteenth trick, or when all passed.
    json::object endHand(json::object node, const std::string& writer) const {
        // Round 12 is the thirteenth, as rounds count from 0. A hand that everyone passed is still
        // at round 0 and is neither scored nor given a number in its type.
        const bool played = number(at(node, "round")) == 12;
        const std::string type = played ? "newround/" + std::to_string(number(at(node, "shot"))) + "125" : "newround";
        node = later(std::move(node), writer, type, true);
        node["player"] = node["turn"] = writer;
        // Has to come before the fields are erased, since the scoring reads the bid and the bidder
        // from them.
        if (played) score(node);
        for (const char* key :
             {"gamebegin", "landcards", "cutter", "cardplace", "card", "cardwin", "cardwinplayer", "order",
              "orderplayer", "orderselected", "orderselectedplayer", "orderslist", "passedlist"}) {
            node.erase(key);
        }
        // The opening moves one seat on, also after a hand that all passed.
        node["lastroundstartplayer"] = after(text(at(node, "lastroundstartplayer")));
        node["duration"] = 18;
        node["waitinground"] = 0;
        node["round"] = 0;
        return node;
    }

    // A team that makes its bid scores its tricks; one that fails loses the bid, and the others score theirs.
    void score(json::object& node) const {
        // Keys beginning with "score" hold this hand's tricks and keys beginning with "scoretotal"
        // the running total. Partners carry equal figures, so one seat of each team is enough to
        // read.
        const std::string bidder = text(at(node, "orderselectedplayer"));
        const int bid = number(at(node, "orderselected"));
        json::object& scores = edit(node, "scorelist");
        const auto figure = [&](const char* prefix, const std::string& uid) {
            return number(at(scores, std::string(prefix) + uid));
        };
        const std::string defender = after(bidder);
        int bidders = figure("scoretotal", bidder);
        int defenders = figure("scoretotal", defender);
        const int made = figure("score", bidder);
        const int against = figure("score", defender);
        // With a bid of 7, eight tricks add 8 and the other team's five count for nothing. Six
        // tricks take off 7, and the others add their seven.
        if (made >= bid) {
            bidders += made;
        } else {
            bidders -= bid;
            defenders += against;
        }
        const int hands = number(at(node, "waitingshot"));
        node["shot"] = hands;
        // Only now, after made and against have been read, may the tricks be set back for the next
        // hand.
        for (const std::string& uid : seats_) scores["score" + uid] = 0;

        // All the tricks win at once; then a winning total; then the higher total after the last hand, and equal
        // totals go to the team that took more tricks in that hand.
        const bool seek = made == 13 || against == 13;
        std::optional<std::string> winner;
        if (seek) {
            winner = made == 13 ? bidder : defender;
        } else if (bidders >= 25 || defenders <= -25) {
            winner = bidder;
        } else if (defenders >= 25 || bidders <= -25) {
            winner = defender;
        } else if (hands - number(at(node, "scoreingshot")) >= shots_) {
            winner = bidders > defenders ? bidder : defenders > bidders ? defender : made > against ? bidder : defender;
        }
        for (const std::string& uid : {bidder, partner(bidder)}) scores["scoretotal" + uid] = winner ? 0 : bidders;
        for (const std::string& uid : {defender, partner(defender)})
            scores["scoretotal" + uid] = winner ? 0 : defenders;
        if (!winner) return;

        json::object coins;
        // Puts the grade in front of a 2 as text: grade 0 gives "02", which is 2, and over five
        // hands 10 points, or 20 if one team took all the tricks.
        const int points = std::stoi(selectedGrade_ + "2") * shots_ * (seek ? 2 : 1);
        coins[*winner] = coins[partner(*winner)] = points;
        if (seek) coins["seeked"] = true;
        node["earnedcoinslist"] = std::move(coins);
        // Keeps the final totals for display, as the score list itself was set to 0 just above for
        // the next game.
        json::object totals;
        for (const std::string& uid : {bidder, partner(bidder)}) totals["scoretotal" + uid] = bidders;
        for (const std::string& uid : {defender, partner(defender)}) totals["scoretotal" + uid] = defenders;
        node["lastShotScore"] = std::move(totals);
        node["scoreingshot"] = hands;
        node.erase("gamestarted");
    }

private:
    // Gives the map under a key for changing, making it if the key is missing or holds something
    // else. Writing into a list that was erased or never begun thus needs no check by the caller.
    static json::object& edit(json::object& node, std::string_view key) {
        json::value& value = node[key];
        if (!value.is_object()) value.emplace_object();
        return value.get_object();
    }

    // In order of turn, so that an index here is also the seat number used with the rules.
    std::vector<std::string> seats_;
    std::string selectedGrade_;
    int shots_;
};

// Four guests queue up, are seated, and play from one loop that looks at the stored node, works
// out the one move due and writes it. Nothing is remembered about the state of play between turns,
// so the stored node alone must be enough to go on.
TEST_F(DocClient, FourGuestsPlayAWholeGameChatAndOpenAnOlderRoom) {
    std::vector<Person> people;
    for (int number = 1; number <= 4; ++number) people.push_back(arrive(number));

    // Seated: the announcement names the game and its instance.
    for (const Person& person : people) {
        runUntil(
            io, [&] { return !at(person.lobby->view(person.announcement), "server").is_null(); }, "the announcement");
    }
    const std::string game = text(at(people[0].lobby->view(people[0].announcement), "roomId"));
    const std::string instance = text(at(people[0].lobby->view(people[0].announcement), "server"));
    const std::string gamePath = "QorvaGame/Games/" + game;
    // The lobby connection is bound to the default instance, so each player opens a second one to
    // the game's instance and signs in there with the token from the first.
    for (Person& person : people) {
        person.table = &connect(instance);
        person.table->call({{"op", "auth"}, {"token", person.token}});
        person.game = person.table->listen(gamePath);
        person.table->call(
            {{"op", "update"}, {"path", gamePath + "/onlinestatus/players"}, {"values", {{person.uid, true}}}});
    }
    const json::value record = people[0].table->view(people[0].game);
    std::vector<std::string> seats;
    for (const json::value& seat : record.at("players").as_array()) seats.push_back(text(seat.at("playerId")));
    ASSERT_EQ(seats.size(), 4U);
    const auto personAt = [&](const std::string& uid) -> Person& {
        return *std::ranges::find(people, uid, &Person::uid);
    };
    // The grade is a number in the record, so serialising it gives plain digits, which is the form
    // the points are worked out from.
    const Moves moves(seats, json::serialize(record.at("players").at(0).at("selectedGrade")), kHands);

    // Returns a copy, so what a turn starts from stays fixed while waiting brings in further
    // changes.
    const auto node = [&](const Person& person) {
        return at(at(person.table->view(person.game), "actions"), "current action");
    };
    bool allPassed = false;
    std::string chat;
    for (int written = 0; node(people[0]).as_object().count("earnedcoinslist") == 0; ++written) {
        // A hand takes 71 writes: four calls, closing, trump, 52 cards and 13 clearings. Five
        // hands with the start and the passed deal come to 361, so 1000 means that the game is
        // stuck.
        ASSERT_LT(written, 1000) << "the game does not end";
        const json::object stored = node(people[0]).as_object();
        // For moves that no particular seat owns, a different player writes each time, so the
        // server has to accept them from anyone at the table.
        const std::string anyone = seats[written % 4];
        std::string writer = anyone;
        json::object next;
        const json::value& lying = at(stored, "landcards");
        // The order of these questions matters, as marks of earlier stages remain: the trump is
        // still set while a full trick lies, and the bid is still set once there is a trump. The
        // lists of calls are erased by then, so asking for a bidder any sooner would start a new
        // auction.
        if (!stored.contains("type")) {
            next = moves.start(stored, writer);
        } else if (lying.is_object() && lying.get_object().size() == 4) {
            next = number(at(stored, "round")) < 12 ? moves.endTrick(stored, writer) : moves.endHand(stored, writer);
        } else if (stored.contains("cutter")) {
            next = moves.card(stored);
        } else if (stored.contains("orderselected")) {
            next = moves.trump(stored);
        } else if (const auto bidder = moves.bidder(stored)) {
            // All pass the first deal, which is dealt again; then the opener bids the least.
            const bool opens = *bidder == text(at(stored, "lastroundstartplayer"));
            next = moves.bid(stored, allPassed && opens ? "7" : "pass");
        } else if (isAbsent(at(stored, "orderslist"))) {
            next = moves.endHand(stored, writer);
            allPassed = true;
        } else {
            next = moves.closeAuction(stored, writer);
        }
        // Moves that belong to a seat set their own writer, so it is read back from the node; the
        // write must be sent on that player's connection.
        writer = text(next.at("writter"));

        // Compares with the entire node that the move was built from, so a move based on an
        // outdated state is refused rather than overwriting a newer one.
        const json::object answer = personAt(writer).table->ask(
            {{"op", "cas"}, {"path", gamePath + "/actions/current action"}, {"expected", stored}, {"value", next}});
        ASSERT_FALSE(answer.contains("error")) << json::serialize(answer) << "\nwriting " << json::serialize(next);
        // Waits for all four copies, since the next turn reads the first player's and may be
        // written by another. It also brings in the time that the server filled in.
        for (const Person& person : people) {
            runUntil(
                io, [&] { return number(at(node(person), "actionId")) == number(next.at("actionId")); },
                "every seat to see the move");
        }

        // A message, once the game runs.
        if (chat.empty() && text(next.at("type")) == "startgame") {
            chat = pushKey(people[1].table->serverTime(), random);
            set(*people[1].table, gamePath + "/Messages/" + chat,
                {{"timestamp", {{".server", "timestamp"}}},
                 {"text", "01_smile"},
                 {"senderid", people[1].uid},
                 {"sendername", people[1].name},
                 {"type", "emoji"}});
        }
    }
    EXPECT_TRUE(allPassed);

    // The award names one team, each seat at 2 points a hand at the lowest stake, twice that for all the tricks.
    const json::object award = node(people[0]).at("earnedcoinslist").as_object();
    // Either the first seat's team or the second's has won, so if seat 0 isn't in the award, seat
    // 1 must be.
    const std::string winner = award.contains(seats[0]) ? seats[0] : seats[1];
    const int points = (award.contains("seeked") ? 2 : 1) * 2 * kHands;
    EXPECT_EQ(number(award.at(winner)), points);
    EXPECT_EQ(number(award.at(moves.partner(winner))), points);
    // Two winners, and one more entry if the mark for all the tricks is there, so nobody else was
    // paid.
    EXPECT_EQ(award.size(), award.contains("seeked") ? 3U : 2U);

    for (const Person& person : people) {
        const json::value& message = at(at(person.table->view(person.game), "Messages"), chat);
        EXPECT_EQ(text(at(message, "text")), "01_smile");
        EXPECT_EQ(text(at(message, "senderid")), people[1].uid);
        // A number here shows that the server replaced the placeholder that was sent.
        EXPECT_TRUE(at(message, "timestamp").is_int64());
    }

    // A room of the older flow, opened alone; a stranger finds it while it is open.
    const std::string room = pushKey(people[0].lobby->serverTime(), random);
    const json::object opened{{"id", room},
                              {"players", {{"player1", people[0].uid}}},
                              {"playersnames", {{people[0].uid, people[0].name}}},
                              {"playersimages", {{people[0].uid, "1"}}},
                              {"size", 4},
                              {"full", false},
                              {"grade", 0},
                              {"full_grade", "False_0"},
                              {"petcoins", 300},
                              {"earnedcoins", 300},
                              {"selectedShots", 1}};
    set(*people[0].lobby, "QorvaGame/rooms/" + room, opened);
    // Read back by the fourth guest, who isn't in the room. The whole record is compared, so a
    // field that was dropped or changed on the way would show.
    EXPECT_EQ(people[3].lobby->call({{"op", "get"}, {"path", "QorvaGame/rooms/" + room}}).at("value"), opened);
}

}  // namespace
}  // namespace qorva
