#pragma once

#include <string>
#include <vector>

#include "harness/table_seat.h"
#include "table/online/protocol.h"

namespace qorva::sim {

// An online game on the world's server, and the people who play it.
struct OnlineParty {
    struct Terms {
        rules::GameRules rules;
        bool isPrivate = false;
        std::string sponsor;
        // The seats of the phones, in their order; computers take the others.
        std::vector<rules::Seat> seats{0, 1, 2, 3};
    };

    // Signs each phone in as a guest and stores their game, as matchmaking would. No table is open yet.
    static OnlineParty create(World& world, const std::vector<Phone*>& phones, const Terms& terms);

    // Hands the game over as it now stands, as the lobby does, and opens the table in the next frame.
    void openTable(Phone& phone) const;

    // Below the game's record, as the operator.
    cloud::Snapshot get(const std::string& path = "") const;
    void set(const std::string& path, cloud::Value value) const;
    cloud::Snapshot scoring() const;
    // With the seats in the record's order.
    table::GameNode node() const;
    rules::Seat seatOf(Phone& phone) const;

    static inline const std::string kCurrentAction = "actions/current action";

    World* world;
    std::string id;
    std::string server;
    rules::GameName gameName;
    table::SeatIds ids;
};

// The node that the phone's table shows; null when it shows none, or the table is not open.
const table::GameNode* shownNode(Phone& phone);

}  // namespace qorva::sim
