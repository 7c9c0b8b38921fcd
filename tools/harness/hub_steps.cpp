/*
 * Takes a phone through the hub and the room pages by pressing named elements, running the world
 * until the expected screen is there. The steps build on one another: launchHub() comes first, and
 * invite() needs the page that openAddRoomPage() leaves open.
 */
#include "harness/hub_steps.h"

#include <stdexcept>

#include "records/consts.h"

namespace qorva::sim {
namespace {

void require(World& world, const char* what, const std::function<bool()>& reached) {
    if (!world.runUntil(reached)) throw std::runtime_error(std::string("never reached: ") + what);
}

std::string idOf(Phone& phone) {
    return phone.device().cloud().auth().currentAccount()->id;
}

}  // namespace

void launchHub(World& world, Phone& phone) {
    phone.launch(Edition::Hub);
    // The scene alone is not enough: the menu counts as reached once the fade image is gone too.
    require(world, "the hub's menu", [&] { return phone.in(scenes::kHubMenu) && !phone.shows("fadeOutUIImage"); });
}

std::string signInAtHub(World& world, Phone& phone, const std::string& name) {
    if (!phone.shows("loginview")) press(world, phone, "profileButton");
    return finishGuestSignIn(world, phone, name);
}

void openFromHub(World& world, Phone& phone, const std::string& game) {
    if (!phone.shows("descriptionView")) press(world, phone, "tile_" + game);
    press(world, phone, "description_PlayButton");
    require(world, "the lobby", [&] { return phone.in(scenes::kLobby); });
}

std::string openAddRoomPage(World& world, Phone& phone) {
    if (!phone.shows("myroomstab")) press(world, phone, "myRoomsButton");
    press(world, phone, "openaddroompage");
    world.run(1);
    return world.server().get("QorvaGame/RoomPending/" + idOf(phone) + "/room/roomid").text();
}

void invite(World& world, Phone& phone, const std::string& userId) {
    // The condition does the tapping itself, and is tried again until a tap lands.
    require(world, "a free seat", [&] { return phone.tap("addroomplace4"); });
    press(world, phone, "player_" + userId);
    world.run(1);
}

}  // namespace qorva::sim
