#pragma once

#include <optional>

#include "harness/online_party.h"
#include "harness/person.h"

namespace qorva::sim {

// One person of a simulated online game.
struct Participant {
    Participant(Phone& phone, rules::Seat seat) : phone(phone), seat(seat) {}

    // The controller of their table while that is open, else null.
    table::qorvaplay* table() const {
        return phone.running() ? phone.device().stage().controller<table::qorvaplay>() : nullptr;
    }

    Phone& phone;
    rules::Seat seat;
    // Nobody, while they sleep or are busy with something else than the game.
    std::optional<Person> playing;
    bool left = false;
};

using Participants = std::deque<Participant>;

}  // namespace qorva::sim
