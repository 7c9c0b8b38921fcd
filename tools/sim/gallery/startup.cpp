/*
 * Draws the app while it loads, a share notice over the lobby and, on a second phone in the same
 * world, the hub's loading screen right after its launch.
 */
#include "records/consts.h"
#include "sim/gallery/areas.h"

namespace qorva::sim {

void drawStartup(const Gallery& gallery) {
    World world;
    Phone& phone = gallery.addPhone(world);
    phone.launch();
    world.run(1.1);
    gallery.shoot(phone, "loading");

    Gallery::await(world, "the lobby", [&] { return phone.in(scenes::kLobby); });
    phone.host().share({.text = "Qorva"});
    gallery.shoot(phone, "share-notice");

    Phone& hub = gallery.addPhone(world);
    hub.launch(Edition::Hub);
    gallery.shoot(hub, "loading-hub");
}

}  // namespace qorva::sim
