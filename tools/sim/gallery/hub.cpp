/*
 * Draws the hub from its menu through sign-in to a game table on one phone, then the older room
 * pages with several guests in a second world. Both walks are one long chain of button presses:
 * each step relies on the view that the step before it left open, so steps can't be moved or
 * dropped alone. Pictures are taken a second after most presses, and slower changes are awaited
 * instead.
 */
#include "harness/hub_steps.h"
#include "records/consts.h"
#include "sim/gallery/areas.h"

namespace qorva::sim {

void drawHub(const Gallery& gallery) {
    World world;
    Phone& phone = gallery.addPhone(world);
    // A null picture means that the step only moves the walk on.
    const auto after = [&](const char* button, const char* picture) {
        press(world, phone, button);
        world.run(1);
        if (picture) gallery.shoot(phone, picture);
    };

    launchHub(world, phone);
    gallery.shoot(phone, "menu");
    after("tamliBtn", "other-game");
    world.run(5);
    after("tile_pirune", "description-soon");
    after("closeDescription", nullptr);
    after("tile_qorva", "description-qorva");
    after("closeDescription", nullptr);
    after("tile_tarneeb", "description-tarneeb");
    after("description_PlayButton", "sign-in");

    // The guest button is first pressed without a link, which brings up the offline view. The same
    // button is pressed again below, so the walk must wait until that view has gone.
    phone.link().cut();
    world.run(3);
    after("loginguestbtn", "offline");
    phone.link().restore();
    Gallery::await(world, "the connection", [&] { return !phone.shows("offlineView"); });
    after("loginguestbtn", "name");
    phone.type("NameInputText", "سلمى");
    after("setmynamebtn", "welcome");
    after("closeDescription", "menu-signed-in");
    after("profileButton", "profile");
    after("closeLoginViewBtn", nullptr);

    openFromHub(world, phone, "tarneeb");
    gallery.shoot(phone, "lobby");
    after("qFloating", "lobby-floating");
    after("singleButton", nullptr);
    press(world, phone, "playSingleBtn");
    Gallery::await(world, "the table", [&] { return phone.in(scenes::kTable); });
    world.run(8);
    gallery.shoot(phone, "table");
    after("qFloating", "table-floating");
}

void drawOlderRooms(const Gallery& gallery) {
    World world;
    // Both lists are filled in step, so phones[i] and ids[i] belong to the same person.
    std::vector<Phone*> phones;
    std::vector<std::string> ids;
    for (const char* name : {"سلمى", "عبد الرحمن الشامي", "ليلى", "Karim", "سامر", "نور", "هادي"}) {
        phones.push_back(&gallery.addPhone(world));
        ids.push_back(signInAsGuest(world, *phones.back(), name));
    }
    Phone& maker = *phones[0];
    Phone& guest = *phones[1];
    const auto after = [&](Phone& phone, const std::string& button, const char* picture) {
        press(world, phone, button);
        world.run(1);
        if (picture) gallery.shoot(phone, picture);
    };

    after(maker, "myRoomsButton", "my-rooms-empty");
    after(maker, "opensearchview", "search");
    after(maker, "player_" + ids[1], "player-card");
    after(maker, "closeProfileDialogueBtn", nullptr);
    maker.type("searchfield", "زياد");
    // None of the guests signed in above has this name, so the search comes back empty.
    after(maker, "searchusersbyname", "search-nobody");
    after(maker, "closesearchview", nullptr);

    openAddRoomPage(world, maker);
    gallery.shoot(maker, "add-room");
    invite(world, maker, ids[1]);
    invite(world, maker, ids[2]);
    gallery.shoot(guest, "invitation");
    after(guest, "notification_btn", "waiting");
    gallery.shoot(maker, "add-room-invited");
    after(guest, "close_pending", nullptr);
    after(guest, "myRoomsButton", "my-rooms");

    // The third invitation brings the room to four people with its maker. The first guest has
    // already answered, so the two answers below are the last ones.
    invite(world, maker, ids[3]);
    press(world, *phones[2], "notification_btn");
    after(*phones[3], "notification_btn", nullptr);
    gallery.shoot(maker, "starting");
}

}  // namespace qorva::sim
