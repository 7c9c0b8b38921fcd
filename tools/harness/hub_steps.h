// A player's steps through the hub edition and the older room flow. Each throws if it does not get there.
#pragma once

#include <string>

#include "harness/lobby_steps.h"

namespace qorva::sim {

// Starts the hub edition and waits for its menu.
void launchHub(World& world, Phone& phone);
// From the menu and back to it. Tells the user's id.
std::string signInAtHub(World& world, Phone& phone, const std::string& name);
// From the menu into the lobby of "qorva" or "tarneeb".
void openFromHub(World& world, Phone& phone, const std::string& game);

// From the lobby's main view to the add-room page. Tells the new room's id.
std::string openAddRoomPage(World& world, Phone& phone);
// From the add-room page, through the search, until the invitation is on its way.
void invite(World& world, Phone& phone, const std::string& userId);

}  // namespace qorva::sim
