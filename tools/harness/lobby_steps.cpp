/*
 * Drives the lobby by the names of its controls, letting the world run until each press succeeds
 * or the awaited view appears. A wait that fails becomes a std::runtime_error.
 */
#include "harness/lobby_steps.h"

#include <stdexcept>

#include "records/consts.h"

namespace qorva::sim {

void press(World& world, Phone& phone, const std::string& name) {
    if (!world.runUntil([&] { return phone.tap(name); })) throw std::runtime_error("cannot press " + name);
}

std::string signInAsGuest(World& world, Phone& phone, const std::string& name) {
    // Order matters: device() dereferences a null pointer once the app has been killed, so
    // running() is asked first.
    if (!phone.running() || phone.device().stage().sceneName() != scenes::kLobby) phone.open(scenes::kLobby);
    return finishGuestSignIn(world, phone, name);
}

std::string finishGuestSignIn(World& world, Phone& phone, const std::string& name) {
    press(world, phone, "loginguestbtn");
    // NameInputText is filled without any wait of its own, so the name's button has to show first.
    if (!world.runUntil([&] { return phone.shows("setmynamebtn"); })) throw std::runtime_error("no name is asked for");
    phone.type("NameInputText", name);
    press(world, phone, "setmynamebtn");
    if (!world.runUntil([&] { return !phone.shows("loginview"); })) throw std::runtime_error("the sign-in never ends");
    return phone.device().cloud().auth().currentAccount()->id;
}

void startRegistration(World& world, Phone& phone, const std::string& providerButton) {
    press(world, phone, "profileButton");
    press(world, phone, "linkGuestBtn");
    press(world, phone, providerButton);
}

}  // namespace qorva::sim
