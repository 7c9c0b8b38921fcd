// The ways from the lobby's main view into an online game, pressed as a person would. The phone must be signed in.
// A step throws std::runtime_error when the screen does not get where it should.
#pragma once

#include <string>

#include "harness/world.h"

namespace qorva::sim {

// `shots` is 1, 5 or 6 (to the total); Tarneeb offers no choice and ignores it.

// Ends in the waiting room.
void askForSocialGame(World& world, Phone& phone, int shots = 5);
// Ends on the creator's page, and answers with the room's code. "createGameBtn" starts the game.
std::string createPrivateRoom(World& world, Phone& phone, int shots = 5);
// Ends with the press of the join button, whatever comes of it.
void enterRoomCode(World& world, Phone& phone, const std::string& code);
// Ends on the joiner's page.
void joinPrivateRoom(World& world, Phone& phone, const std::string& code);
// Waits for the offer of an unfinished game, and ends at its table.
void continueLastGame(World& world, Phone& phone);

}  // namespace qorva::sim
