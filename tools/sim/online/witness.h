#pragma once

#include "sim/game_log.h"
#include "sim/online/participant.h"

namespace qorva::sim {

// Watches an online game from the server's side and over the people's shoulders, and throws at the first thing that
// must not be. Every write that lands goes into the log, which judges it by the rules.
class Witness {
public:
    // In a `calm` game nothing is wrong with the network, and the players must not be told or treated otherwise.
    Witness(World& world, const OnlineParty& party, Participants& people, GameLog& log, bool calm);

    // After every frame.
    void look();

    bool gameOver() const { return node_.award.has_value(); }
    bool scored() const { return !scoring_.is_null(); }
    double lastMoveAt() const { return lastMoveAt_; }
    // The person's results view and the scoring record must agree with the log and with the `points` credited.
    void readResultsOf(const Participant& person, const boost::json::object& points);

private:
    void lookAtServer();
    void record(const table::GameNode& node, const cloud::Snapshot& stored);
    void checkTurnTime() const;
    void noteTakeover(bool computer);
    void checkComputersTurn(const table::GameNode& before, bool computer) const;
    void lookAtScoring();
    void followToTable(Participant& person);
    void lookAt(const Participant& person);

    World& world_;
    const OnlineParty& party_;
    Participants& people_;
    GameLog& log_;
    bool calm_;
    table::GameNode node_;
    std::int64_t actionId_ = -1;
    cloud::Value scoring_;
    double lastMoveAt_;
    rules::PerSeat<int> checkedStep_{};
    rules::PerSeat<std::optional<double>> asleepAt_{};
    // From when each person who is at the table, awake and out of trouble, is present for the server.
    rules::PerSeat<std::optional<double>> settledAt_{};
    // Another device has played the person's whole turn since they were last looked at.
    rules::PerSeat<bool> takenOver_{};
    // The slowest link of each person since they were last present.
    rules::PerSeat<double> slowestWay_{};
    rules::PerSeat<double> secondsInLobby_{};
    double lookedAt_;
};

}  // namespace qorva::sim
