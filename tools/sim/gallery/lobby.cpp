#include "records/consts.h"
#include "sim/gallery/areas.h"

namespace qorva::sim {

void drawLobby(const Gallery& gallery) {
    World world;
    Phone& phone = gallery.addPhone(world);
    phone.open(scenes::kLobby);
    world.run(1);
    gallery.shoot(phone, "main");
    phone.tap("singleButton");
    world.run(1);
    gallery.shoot(phone, "single");
}

}  // namespace qorva::sim
