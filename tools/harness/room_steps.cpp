/*
 * Goes from the lobby into social, private or unfinished games by pressing named controls and
 * waiting for the view that marks each step's end. The presses come from lobby_steps, and failed
 * waits throw.
 */
#include "harness/room_steps.h"

#include <stdexcept>

#include "harness/lobby_steps.h"
#include "records/consts.h"

namespace qorva::sim {
namespace {

void awaitView(World& world, Phone& phone, const std::string& name) {
    if (!world.runUntil([&] { return phone.shows(name); })) throw std::runtime_error(name + " never shows");
}

void chooseHands(World& world, Phone& phone, int shots, const std::string& suffix) {
    // One hand with "_private" gives "OneShotBtn_private"; any number but 1 and 5 picks the total
    // score.
    const std::string button = (shots == 1 ? "OneShotBtn" : shots == 5 ? "FiveShotBtn" : "scoreShotBtn") + suffix;
    // A choice that is not on the screen is skipped, not waited for, since press would throw.
    if (phone.shows(button)) press(world, phone, button);
}

}  // namespace

void askForSocialGame(World& world, Phone& phone, int shots) {
    // The page may be open already, so its own button decides whether it must be opened.
    if (!phone.shows("playSocialBtn")) press(world, phone, "socialButton");
    chooseHands(world, phone, shots, "");
    press(world, phone, "playSocialBtn");
    awaitView(world, phone, "SocialGameDialogue_Loading");
}

std::string createPrivateRoom(World& world, Phone& phone, int shots) {
    if (!phone.shows("createRoomBtn")) press(world, phone, "privateButton");
    chooseHands(world, phone, shots, "_private");
    press(world, phone, "createRoomBtn");
    awaitView(world, phone, "privateRoomIdLbl");
    return phone.object("privateRoomIdLbl").text();
}

void enterRoomCode(World& world, Phone& phone, const std::string& code) {
    if (!phone.shows("enterRoomBtn")) press(world, phone, "privateButton");
    phone.type("enterCodelbl", code);
    // No view is awaited here, so a caller can also look at what a refused code brings;
    // joinPrivateRoom adds the wait.
    press(world, phone, "enterRoomBtn");
}

void joinPrivateRoom(World& world, Phone& phone, const std::string& code) {
    enterRoomCode(world, phone, code);
    awaitView(world, phone, "privateGameDialogue_Loading_Player");
}

void continueLastGame(World& world, Phone& phone) {
    press(world, phone, "continueLastGameBtn");
    if (!world.runUntil([&] { return phone.in(scenes::kTable); })) throw std::runtime_error("the table never opens");
}

}  // namespace qorva::sim
