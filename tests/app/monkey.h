#pragma once

#include <deque>
#include <string>
#include <vector>

#include "harness/world.h"
#include "table/qorvaplay.h"

namespace qorva::sim {

// The names of some buttons.
using Way = std::vector<std::string>;

// Does to a phone whatever a person could, at random: presses, types, drags, opens links, loses the network, kills the
// app. Between such spells it heads for a game and stays to its end, or keeps still to see what the screen comes to.
class Monkey {
public:
    // `gossip` holds the room codes and links that any of the monkeys has come across.
    Monkey(World& world, Edition edition, std::vector<std::string>& gossip);

    // Empty while all is well; otherwise what is wrong, and the steps that led there.
    const std::string& complaint() const { return complaint_; }
    int onlineResultsSeen() const { return onlineResultsSeen_; }

private:
    Routine live();
    Routine romp();
    Routine playAGame();
    Routine keepStill();

    void pressAnything();
    void pressOnTheWay(const Way& way, bool impatient);
    void openLink(const std::string& text);
    void press(SceneObject& control);
    void type();
    void drag();
    void meddle();
    void troubleTheNetwork();
    void mendTheNetwork();
    void reopen();

    table::qorvaplay* openTable() { return phone_.device().stage().controller<table::qorvaplay>(); }
    std::vector<SceneObject*> lookAround();
    std::vector<SceneObject*> shown(const std::function<bool(SceneObject&)>& wanted);
    std::string oddText();
    void note(const std::string& step);
    void complain(const std::string& fault);

    World& world_;
    Phone& phone_;
    Edition edition_;
    std::vector<std::string>& gossip_;
    std::string lastHeard_;
    Random random_;
    std::deque<std::string> steps_;
    std::string complaint_;
    int onlineResultsSeen_ = 0;
    Scope scope_;
};

}  // namespace qorva::sim
