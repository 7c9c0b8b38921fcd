// A move of an online game as the devices build and read it. The game's node stores its fields by these names.
#pragma once

#include <boost/json/object.hpp>
#include <map>
#include <string>

#include "tree/text.h"

namespace qorva {

class SceneObject;

// One move or event of an online table.
struct Action {
    Action() = default;
    Action(Text type, Text timestamp, Text player, Text turn)
        : type(std::move(type)), timestamp(std::move(timestamp)), player(std::move(player)), turn(std::move(turn)) {}

    Text type;
    Text timestamp;  // server time in Unix milliseconds
    Text player;
    Text turn;
    Text card;
    Text order;  // a bid's value, or "pass"
    Text orderselected;
    Text orderselectedplayer;
    Text cutter;
    Text computer;   // present when a computer made the move, also for a late seat
    Text cardplace;  // "place1" to "place4"
    Text cardwin;
    Text cardwinplayer;
    int round = 0;
    int shot = 0;
    int actionNo = 0;
    int lastcardsround = 0;
    int lastcardsshot = 0;
    boost::json::object handcards;
    boost::json::object lastroundcardcards;
    std::map<std::string, SceneObject*> landcards;  // by table place; never sent or stored
    double duration = 0;                            // the next player's turn time in seconds
    Text gamestarted;
    int step = 0;

    bool operator==(const Action&) const = default;
};

}  // namespace qorva
