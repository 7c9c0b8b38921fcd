#include "load/table.h"

#include <algorithm>

#include "tree/json_text.h"

namespace qorva::load {
namespace {

using tree::Object;
using tree::Value;

constexpr std::size_t kActionBytes = 2048;
constexpr std::string_view kStepKey = "\"step\":";
constexpr std::string_view kActionKey = "\"current action\":";

// As many keys as a real action at its fullest: the four hands, the scores and the points.
Value firstAction(std::span<const Guest> players) {
    Value action = Object{{"type", "playcard/0011"}, {"turn", players[0].uid}, {"duration", 16}, {"step", 0},
                          {"gamestarted", "true"},   {"cutter", "h"},          {"round", 0},     {"order", "7"}};
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        const std::string& uid = players[seat].uid;
        for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"}) {
            const std::string card = std::string(1, "shdc"[seat]) + rank;
            tree::setAt(action, tree::Path("handcards") / uid / card, Value(card));
        }
        tree::setAt(action, "scorelist/score" + uid, 0);
        tree::setAt(action, "scorelist/scoretotal" + uid, 0);
        tree::setAt(action, "earningPoints/" + uid, 10);
    }
    tree::setAt(action, "timestamp", tree::serverTimestamp());
    tree::setAt(action, "padding", Value(std::string(kActionBytes - tree::serialise(action).size(), 'x')));
    return action;
}

Value seatRecords(std::span<const Guest> players) {
    boost::json::array seats;
    for (const Guest& player : players) {
        seats.push_back(Object{{"playerId", player.uid},
                               {"playerName", "Guest"},
                               {"playerPhoto", "1"},
                               {"selectedGrade", 0},
                               {"isComputer", false},
                               {"isVip", false}});
    }
    return seats;
}

}  // namespace

Table::Table(boost::asio::io_context& io, const server::InstanceAddress& instance, Client& admin, const std::string& id,
             std::span<const Guest> players)
    : actionPath_("QorvaGame/Games/" + id + "/actions/current action") {
    const Value action = firstAction(players);
    admin.demand(tree::wire::update(
        actionPath_.first(3), {{"id", id}, {"players", seatRecords(players)}, {"actions/current action", action}}));
    const std::string text = tree::serialise(action);
    const std::size_t step = text.find(kStepKey) + kStepKey.size();
    beforeStep_ = text.substr(0, step);
    afterStep_ = text.substr(step + 1);

    for (const Guest& player : players) {
        Client& seat = seats_.emplace_back(io, instance, player.token);
        seat.onEvent = [this](std::string_view event) { see(event); };
        seat.request(tree::wire::listen(actionPath_.parent()), [this](const Value& answer) {
            current_ = tree::serialise(tree::at(answer, "value/current action"));
            ++listening_;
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

// Messages are pieced together as text, so that the load generator leaves the processors to the server.
void Table::move() {
    began_ = Clock::now();
    if (began_ >= until_) return;
    unseen_ = kSeats;
    const std::string step = std::to_string(++step_);
    seats_[step_ % kSeats].requestText(R"({"op":"cas","path":")" + actionPath_.text() + R"(","expected":)" + current_ +
                                           R"(,"value":)" + beforeStep_ + step + afterStep_ + R"(,"write":)" + step +
                                           R"(,"settled":)" + std::to_string(step_ - 1) + '}',
                                       [this](const Value& answer) {
                                           if (!tree::wire::errorOf(answer)) {
                                               ++acknowledged_;
                                           } else {
                                               ++faults_;
                                               unseen_ = 0;
                                           }
                                       });
}

void Table::see(std::string_view event) {
    if (event.rfind(std::string(kStepKey) + std::to_string(step_) + ',') == std::string_view::npos) ++faults_;
    if (--unseen_ > 0) return;
    latenciesMs_.push_back(millisecondsSince(began_));
    event.remove_prefix(event.find(kActionKey) + kActionKey.size());
    current_ = event.substr(0, event.size() - 2);
    move();
}

}  // namespace qorva::load
