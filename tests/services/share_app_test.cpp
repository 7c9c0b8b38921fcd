#include "services/share_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/world.h"

namespace qorva {
namespace {

using testing::ElementsAre;

TEST(ShareApp, ASocialPageFallsBackToTheWebUnlessItsAppTookOver) {
    Settings settings;
    settings.set("instagram_game", "cards");
    sim::World world;
    sim::Phone& phone = world.addPhone(settings);
    ShareApp share(phone.device());

    phone.host().paused.emit(false);  // An earlier pause says nothing about this link.
    share.instaGame();
    share.instaKavrin();  // not set
    world.run(2);
    EXPECT_THAT(std::exchange(phone.host().openedUrls, {}),
                ElementsAre("instagram://user?username=cards", "https://www.instagram.com/cards"));

    share.instaGame();
    world.run(0.5);
    phone.host().paused.emit(true);
    world.run(2);
    EXPECT_THAT(phone.host().openedUrls, ElementsAre("instagram://user?username=cards"));
}

}  // namespace
}  // namespace qorva
