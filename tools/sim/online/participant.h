#pragma once

#include <deque>
#include <optional>
#include <string>

#include "harness/online_party.h"
#include "harness/person.h"

namespace qorva::sim {

// One person of a simulated online game.
struct Participant {
    Participant(Phone& phone, std::string name) : phone(phone), name(std::move(name)) {}

    // The controller of their table while that is open, else null.
    table::qorvaplay* table() const {
        return phone.running() ? phone.device().stage().controller<table::qorvaplay>() : nullptr;
    }

    Phone& phone;
    std::string name;
    // Known once the game is made.
    rules::Seat seat = 0;
    // Nobody, while they sleep or are busy with something else than the game.
    std::optional<Person> playing;
    // They have got to the table since their app last started.
    bool arrived = false;
    // A mishap of theirs is under way.
    bool troubled = false;
    bool left = false;
};

using Participants = std::deque<Participant>;

}  // namespace qorva::sim
