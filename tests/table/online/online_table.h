#pragma once

#include <gtest/gtest.h>

#include "harness/online_party.h"
#include "harness/person.h"
#include "table/online/stored_game.h"

namespace qorva::table {

using sim::OnlineParty;

// People at an online table, in seats 0, 1 and so on. Nobody presses anything until a test has them do so.
class OnlineTable : public testing::Test {
protected:
    void gather(int people, OnlineParty::Terms given = {}) {
        terms = std::move(given);
        std::vector<sim::Phone*> phones;
        for (int count = 0; count < people; ++count) phones.push_back(&world.addPhone());
        party = OnlineParty::create(world, phones, terms);
    }

    void openTables() {
        for (sim::Phone& each : world.phones()) party.openTable(each);
        world.step();
    }

    // Plays the server's node on, behind the devices' backs.
    void advance(const std::function<void(StoredGame&)>& play) {
        StoredGame game(party.get(OnlineParty::kCurrentAction).value(), party.ids, terms.rules);
        game.now = world.clock().unixMillis();
        play(game);
        party.set(OnlineParty::kCurrentAction, game.node);
    }

    // Opens the tables on a hand that seat 0 has bid for, at its first card or another of that seat's moves.
    void openAtOwnLead(Due due = Due::Card) {
        advance([due](StoredGame& game) {
            game["lastroundstartplayer"] = game.ids[0];
            game.playUntil(Due::Bid);
            for (const Call call : {Call(7), rules::kPass, rules::kPass, rules::kPass}) game.bid(call);
            game.playUntil(due);
        });
        openTables();
        world.run(1);
    }

    bool inStep(sim::Phone& device) {
        const GameNode* shown = sim::shownNode(device);
        return shown != nullptr && shown->step == party.node().step;
    }

    sim::Phone& phone(int seat = 0) { return world.phones()[seat]; }
    Card playableCard() { return party.node().hand.playable(0).lowest(); }

    sim::World world;
    OnlineParty::Terms terms;
    OnlineParty party;
};

}  // namespace qorva::table
