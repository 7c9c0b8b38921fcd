#pragma once

#include "sim/online/way_in.h"

namespace qorva::sim {

// All that goes wrong from the apps' start to the crediting of their game, drawn from the world's seed. Each phone
// goes from one mishap to the next, and so does the server. The first person never leaves, but is spared nothing else.
class Faults {
public:
    // `catchUps` gets, for each cut of a link that is otherwise sound, the seconds from its end until the table is
    // in step.
    Faults(World& world, const WayIn& wayIn, Participants& people, std::vector<double>& catchUps);

    // What has begun runs its course, but nothing new begins.
    void subside() { subsided_ = true; }
    bool over() const { return subsided_ && underWay_ == 0 && world_.server().running(); }

private:
    Routine afflict(Participant* person);
    Routine calm(double longest);
    Routine afflictServer();
    Routine killServerAt(std::vector<std::string> moments);
    Routine reviveServer();
    Routine mishap(Participant* person, bool slowLink);
    Routine slowSpell(Phone* phone);
    Routine cutLink(Phone* phone);
    Routine timeCatchUp(Phone* phone);
    Routine killApp(Participant* person);
    Routine sleep(Participant* person);
    Routine leave(Participant* person);
    void setUsualDelay(Phone& phone, bool slowLink);

    World& world_;
    const WayIn& wayIn_;
    const Participant& stayer_;
    std::vector<double>& catchUps_;
    Random random_;
    int serverStops_ = 0;
    int underWay_ = 0;
    bool subsided_ = false;
    Scope scope_;
};

}  // namespace qorva::sim
