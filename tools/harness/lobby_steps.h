#pragma once

#include <string>

#include "harness/world.h"

// A player's first steps in the lobby. Each throws if it does not get there.
namespace qorva::sim {

// Opens the lobby if need be, and presses through the login view and the name to the main view. Tells the id.
std::string signInAsGuest(World& world, Phone& phone, const std::string& name = "Guest");
// The same from a login view that is open or opening, the lobby's or the hub's.
std::string finishGuestSignIn(World& world, Phone& phone, const std::string& name);

// From the main view: opens the profile, registers and presses the provider's button. The outcome is up to the
// phone's browser and the server, and is not waited for.
void startRegistration(World& world, Phone& phone, const std::string& providerButton = "logingmailbtn");

// Waits until the object can be pressed, and presses it.
void press(World& world, Phone& phone, const std::string& name);

}  // namespace qorva::sim
