#include "sim/online/way_in.h"

#include <algorithm>

namespace qorva::sim {

OnlineParty enterGame(World& world, const std::vector<Phone*>& phones, const rules::GameRules& rules) {
    OnlineParty::Terms terms{.rules = rules, .isPrivate = world.random().chance(0.3)};
    std::ranges::shuffle(terms.seats, world.random());
    const OnlineParty party = OnlineParty::create(world, phones, terms);
    for (Phone* phone : phones) party.openTable(*phone);
    return party;
}

void returnToGame(const OnlineParty& party, Phone& phone) {
    party.openTable(phone);
}

}  // namespace qorva::sim
