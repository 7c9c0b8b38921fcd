/*
 * Runs a closed loop of moves over four connections: move() sends one compare-and-set, each seat's
 * event passes through see(), and the last of them starts the next move. unseen_ counts the events
 * still to come, and expected_ holds the text that they must contain. When no move is due,
 * newGame() has the privileged client replace the action, and the loop goes on from the events of
 * that write. play() needs node_ and current_, which the answers to listen fill in; a refusal or
 * the end time stops the loop.
 */
#include "load/table.h"

#include <algorithm>

#include "server/component/nodes.h"
#include "tree/json_text.h"

namespace qorva::load {
namespace {

using tree::Value;

constexpr std::string_view kActionIdKey = "\"actionId\":";
constexpr std::string_view kActionKey = "\"current action\":";
constexpr int kStakeLevel = 0;
constexpr int kShots = 1;

moves::SeatIds idsOf(std::span<const Guest> players) {
    moves::SeatIds ids;
    for (const rules::Seat seat : rules::kSeats) ids[seat] = players[seat].uid;
    return ids;
}

// Whether the event holds this text, and not merely its beginning: "actionId":7 is not "actionId":70.
bool shows(std::string_view event, std::string_view text) {
    for (auto at = event.find(text); at != std::string_view::npos; at = event.find(text, at + 1)) {
        const std::size_t end = at + text.size();
        if (end == event.size() || !std::isdigit(static_cast<unsigned char>(event[end]))) return true;
    }
    return false;
}

}  // namespace

Table::Table(boost::asio::io_context& io, const server::InstanceAddress& instance, Client& admin, const std::string& id,
             std::span<const Guest> players, unsigned seed)
    : actionPath_(server::nodes::kGames / id / server::nodes::kCurrentAction),
      instance_(instance.target.substr(instance.target.rfind('/') + 1)),
      admin_(admin),
      play_(idsOf(players), kStakeLevel, kShots),
      random_(seed) {
    const tree::Path game = server::nodes::kGames / id;
    const std::vector<std::string> ids(play_.players().begin(), play_.players().end());
    // The game must be stored before the seats listen to it and mark themselves present in it.
    admin.demand(tree::wire::set(game, newGameRecord(id, instance_, ids, kStakeLevel, kShots, random_)));

    for (const Guest& player : players) {
        Client& seat = seats_.emplace_back(io, instance, player.token);
        seat.onEvent = [this](std::string_view event) { see(event); };
        seat.request(tree::wire::listen(actionPath_.parent()), [this](const Value& answer) {
            // The node is kept as text as well, since move() sends that text as the expected
            // value.
            node_ = tree::at(answer, "value/current action");
            current_ = tree::serialise(node_);
            ++listening_;
        });
        // As a device marks its person present, which gives every seat a full turn's time.
        seat.request(tree::wire::update(game / "onlinestatus/players", {{player.uid, true}}),
                     [this](const Value& answer) {
                         if (tree::wire::errorOf(answer)) throw std::runtime_error("a seat may not sit down");
                         ++present_;
                     });
    }
}

void Table::play(Clock::time_point until) {
    until_ = until;
    move();
}

bool Table::isQuiet() const {
    return unseen_ == 0 && std::ranges::all_of(seats_, &Client::isAnswered);
}

bool Table::hasEnded() const {
    return std::ranges::all_of(seats_, &Client::hasEnded);
}

double Table::meanNodeBytes() const {
    return acknowledged_ == 0 ? 0 : static_cast<double>(nodeBytes_) / static_cast<double>(acknowledged_);
}

// Messages are pieced together as text, and each node is parsed once for all four seats, so that the load
// generator leaves the processors to the server.
void Table::move() {
    began_ = Clock::now();
    if (began_ >= until_) return;
    const HonestPlay::Turn due = play_.due(node_);
    if (due.move == moves::Due::Nothing) return newGame();
    // A move that belongs to no seat goes round the table: after 6 writes, seat 2 makes it.
    const rules::Seat writer = due.seat.value_or(static_cast<rules::Seat>(writes_ % kSeats));
    const Value next = play_.move(node_, writer, random_);
    const std::string value = tree::serialise(next);
    nodeBytes_ += value.size();
    // The action id looked for is one less than the count of moves: a node with 12 moves must show
    // "actionId":11.
    expected_ = std::string(kActionIdKey) + std::to_string(movesIn(next) - 1);
    unseen_ = kSeats;
    const std::string write = std::to_string(++writes_);
    seats_[writer].requestText(R"({"op":"cas","path":")" + actionPath_.text() + R"(","expected":)" + current_ +
                                   R"(,"value":)" + value + R"(,"write":)" + write + R"(,"settled":)" +
                                   std::to_string(writes_ - 1) + '}',
                               [this](const Value& answer) {
                                   if (!tree::wire::errorOf(answer)) {
                                       ++acknowledged_;
                                       return;
                                   }
                                   if (refusal_.empty()) refusal_ = tree::serialise(answer);
                                   ++faults_;
                                   // A refused write changes nothing for the seats to see, so the
                                   // wait is given up; without a last event, move() is not called
                                   // again and the table falls quiet.
                                   unseen_ = 0;
                               });
}

// A new deal at the same table, which the privileged client writes as the matchmaker would.
void Table::newGame() {
    // Added before the node is replaced, so landed() goes on counting: 40 moves in the finished
    // game and 3 in the new one make 43.
    movesBefore_ += movesIn(node_);
    ++gamesFinished_;
    // With no text to look for, see() takes the events as they come and records no latency for the
    // deal.
    expected_.clear();
    unseen_ = kSeats;
    const std::string id(actionPath_.first(3).back());
    const std::vector<std::string> ids(play_.players().begin(), play_.players().end());
    const Value record = newGameRecord(id, instance_, ids, kStakeLevel, kShots, random_);
    admin_.request(tree::wire::set(actionPath_, tree::at(record, "actions/current action")),
                   [this](const Value& answer) {
                       if (!tree::wire::errorOf(answer)) return;
                       ++faults_;
                       unseen_ = 0;
                   });
}

void Table::see(std::string_view event) {
    if (unseen_ == 0 || (!expected_.empty() && !shows(event, expected_))) ++faults_;
    // The first three events only count down; the fourth, which shows that all seats have the
    // move, goes on.
    if (unseen_ == 0 || --unseen_ > 0) return;
    if (!expected_.empty()) latenciesMs_.push_back(millisecondsSince(began_));
    // Cuts the node out of the event's text instead of parsing the whole. This relies on the node
    // coming last with two closing characters after it: "current action":{...}}} leaves {...}.
    event.remove_prefix(event.find(kActionKey) + kActionKey.size());
    current_ = event.substr(0, event.size() - 2);
    node_ = tree::parse(current_).value();
    move();
}

}  // namespace qorva::load
