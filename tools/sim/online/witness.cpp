#include "sim/online/witness.h"

#include <algorithm>
#include <stdexcept>

#include "moves/judge.h"
#include "records/consts.h"
#include "tree/value.h"

namespace qorva::sim {
namespace {

using table::ActionKind;

// The time that word of a person's waking may take to reach the other devices.
constexpr double kWakingSeconds = 1;

// For the way from the app's start to a running game, on the slowest link.
constexpr double kReturnSeconds = 90;

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace

Witness::Witness(World& world, const OnlineParty& party, Participants& people, GameLog& log, bool calm)
    : world_(world),
      party_(party),
      people_(people),
      log_(log),
      calm_(calm),
      node_(party.node()),
      lastMoveAt_(world.now()),
      lookedAt_(world.now()) {
    log_.deal(node_.hand.auction.opener, node_.hand.hands);
}

void Witness::look() {
    if (world_.server().running()) {
        lookAtServer();
        if (gameOver()) lookAtScoring();
    }
    for (Participant& person : people_) {
        followToTable(person);
        lookAt(person);
    }
    lookedAt_ = world_.now();
}

// A device holds a report back for longer than a frame before it answers it, so no write can slip by.
void Witness::lookAtServer() {
    const auto actionId = party_.get(OnlineParty::kCurrentAction + "/actionId").integer().value_or(-1);
    if (actionId == actionId_) return;
    require(actionId == ++actionId_, "two writes landed for one state, or one was lost");
    require(!gameOver(), "a write landed after the end of the game");
    lastMoveAt_ = world_.now();

    const cloud::Snapshot stored = party_.get(OnlineParty::kCurrentAction);
    const table::GameNode before =
        std::exchange(node_, table::readGameNode(stored.value(), party_.ids, party_.gameName));
    record(node_, stored);
    require(gameOver() ? log_.over() && node_.award->totals == log_.totals() : node_.hand.hands == log_.hand().hands,
            "the node has parted from its moves");
    checkComputersTurn(before, stored.hasChild("computer"));
    checkTurnTime();
    noteTakeover(stored.hasChild("computer"));
}

// Another device played this person's turn as the computer, so the server counts them away until their device has
// heard of it and answered, however awake they are: they let a whole turn pass.
void Witness::noteTakeover(bool computer) {
    if (!computer || !moves::isSeatsMove(node_.kind) || !node_.player) return;
    if (node_.writter != party_.ids[*node_.player]) takenOver_[*node_.player] = true;
}

// The computer plays a person's turn before the game's whole time is nearly up only while that person is away:
// asleep, in trouble, gone, or only just back at the table. Faults or none.
void Witness::checkComputersTurn(const table::GameNode& before, bool computer) const {
    if (!computer || !moves::isSeatsMove(node_.kind) || !node_.player) return;
    const rules::Seat seat = *node_.player;
    if (std::ranges::count(people_, seat, &Participant::seat) == 0) return;
    const std::int64_t full = std::int64_t{before.turnTime(false)} * 1000;
    if (node_.timestamp - before.timestamp >= full - moves::kLateMoveMarginMs) return;
    const std::optional<double>& settled = settledAt_[seat];
    require(!settled || world_.now() < *settled, "a person who is awake got a turn of one second");
}

void Witness::record(const table::GameNode& node, const cloud::Snapshot& stored) {
    const auto move = [&](auto choice) {
        const bool computer = stored.hasChild("computer");
        require(computer || node.writter == party_.ids[*node.player], "a person's move came from another device");
        log_.move({*node.player, choice, computer});
    };
    if (node.kind == ActionKind::PlayOrder) {
        const auto bid = stored.child("order").integer();
        move(bid ? rules::Call(*bid) : rules::kPass);
    } else if (node.kind == ActionKind::SelectCutter) {
        require(node.hand.contract == log_.hand().contract, "the auction was closed on the wrong bid");
    } else if (node.kind == ActionKind::Cutter) {
        move(node.hand.trump.value());
    } else if (node.kind == ActionKind::PlayCard) {
        move(node.hand.trick.plays.back().card);
    } else if (node.kind == ActionKind::NewRound && !node.award) {
        log_.deal(node.hand.auction.opener, node.hand.hands);
        require(node.scoretotal == log_.totals(), "the node's totals are wrong");
    }
}

void Witness::checkTurnTime() const {
    const auto turn = node_.award ? std::nullopt : node_.hand.turn();
    if (!turn || node_.duration > table::kAwayTurnTime) return;
    const bool isPerson = std::ranges::count(people_, *turn, &Participant::seat) > 0;
    const bool slept = asleepAt_[*turn] && world_.now() - *asleepAt_[*turn] < kWakingSeconds;
    // With faults, a person is away too while in trouble and until the server can have heard from them since.
    const bool away = calm_ ? slept : slept || !settledAt_[*turn] || world_.now() < *settledAt_[*turn];
    require(!isPerson || away, "a person who is awake got a turn of one second");
}

void Witness::lookAtScoring() {
    const cloud::Snapshot stored = party_.scoring();
    if (!stored.exists()) return;
    require(!scored() || stored.value() == scoring_, "a second scoring record was written");
    scoring_ = stored.value();
}

void Witness::followToTable(Participant& person) {
    if (person.left || !person.phone.running()) return;
    const bool atTable = person.table() != nullptr;
    require(!person.arrived || !person.phone.in(scenes::kLobby), "a person was thrown out of the game");
    person.arrived = person.arrived || atTable;

    double& seconds = secondsInLobby_[person.seat];
    seconds = atTable || person.troubled || gameOver() ? 0 : seconds + world_.now() - lookedAt_;
    require(seconds < kReturnSeconds, "a person cannot find the way to their game");
}

void Witness::lookAt(const Participant& person) {
    table::qorvaplay* const open = person.table();
    const bool awake = open != nullptr && world_.server().running() && !person.troubled && !person.left &&
                       !open->views().sleep.shown() && shownNode(person.phone) != nullptr &&
                       open->onlineGame() != nullptr && !open->onlineGame()->pending();
    // Back at a table that follows the game, a person is present for the server once word of their absence has reached
    // their device and their answer the server, on the slowest link they had meanwhile; and that word may be another
    // device's mark, which has a way there and back of its own.
    std::optional<double>& settled = settledAt_[person.seat];
    double& slowest = slowestWay_[person.seat];
    slowest = std::max(slowest, person.phone.link().longestWay());
    double othersSlowest = 0;
    for (const Participant& other : people_) othersSlowest = std::max(othersSlowest, other.phone.link().longestWay());
    if (!awake) settled.reset();
    // Taken over while awake, a person is just back again, and no sooner present than they were going to be.
    const bool takenOver = std::exchange(takenOver_[person.seat], false);
    if (awake && (!settled || takenOver)) {
        const double at = world_.now() + kWakingSeconds + 2 * (std::exchange(slowest, 0) + othersSlowest);
        settled = std::max(settled.value_or(at), at);
    }

    const table::GameNode* shown = shownNode(person.phone);
    if (shown == nullptr) return;
    table::qorvaplay& table = *person.table();
    if (table.views().sleep.shown()) asleepAt_[person.seat] = world_.now();
    require(!calm_ || !table.onlineGame()->pending(), "the pending view came up on a sound network");
    if (table.turns().currenturn() && std::exchange(checkedStep_[person.seat], shown->step) != shown->step) {
        require(table.state().hand == shown->hand, "a table has parted from its node");
        checkCardsShown(table);
    }
}

void Witness::readResultsOf(const Participant& person, const boost::json::object& points) {
    const ShownResults shown = readResults(person.phone);
    log_.results(person.seat, shown);
    require(tree::child(scoring_, "Points") == points, "the scoring record disagrees with the accounts");
    const std::int64_t own = points.at(party_.ids[person.seat]).as_int64();
    const std::string badge = person.phone.object("ResultPointsHolder").child("text").text();
    require((shown.won ? badge : "-" + badge) == std::to_string(own), "a results view disagrees with the account");
}

}  // namespace qorva::sim
