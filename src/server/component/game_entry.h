// A game's entry under "QorvaGame/RunningGames" of the default instance. It is written together with the seating and
// removed last of all, so it always tells what is still to be done for the game, wherever the game lies.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tree/value.h"

namespace qorva::server {

struct GameEntry {
    enum class State {
        Opening,  // Its record is still to be stored on its instance, and announced.
        Playing,
        Settled,  // Credited, and kept for a while for those who have not yet seen the result.
    };

    State state = State::Opening;
    std::int64_t since = 0;  // In this state.
    std::string server;
    std::vector<std::string> people;
    // Those whose leave from this game was seen, each with the highest count in their record that a leave of theirs
    // from it reached, which the game charges: 0 for a leave that counts nothing (maintenance had come, or the user
    // has no record), and in an entry from before counts were kept here; then the game's own entry is charged.
    std::map<std::string, int> leavesCounted;
    // For each of them, the number that the device wrote with the leave that was counted last. A later leave from
    // this game writes the entry again; a number that is neither this one nor the charge may be such a leave.
    std::map<std::string, int> leavesAnswered;
    // Maintenance was on while it ran, which makes every device leave; so nobody pays for leaving.
    bool interrupted = false;
    // Nothing moved in it while its people were away, which made it their leave. Nobody is at its table to see the
    // result, so it is cleared away as soon as it is settled.
    bool stoodStill = false;
    // While opening.
    tree::Value record;
    std::string socialRoom;

    // Whether the user is seated in it and bound to it still: it is not settled, and no leave of theirs is counted.
    bool holdsSeatOf(const std::string& uid) const;

    static GameEntry read(const tree::Value& stored);
    tree::Value stored() const;
    // The same game in a later state.
    GameEntry become(State next, std::int64_t now) const;
};

}  // namespace qorva::server
