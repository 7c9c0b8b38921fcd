/*
 * Follows the links that a simulated phone is asked to open when a social page is shared: first
 * the app's own link, then, a little over a second later, the web page. A pause or resume signal,
 * before the link or during the wait, cancels one such fallback.
 */
#include "services/share_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/world.h"

namespace qorva {
namespace {

using testing::ElementsAre;

TEST(ShareApp, ASocialPageFallsBackToTheWebUnlessTheAppWasPausedOrResumedSinceTheLastFallback) {
    Settings settings;
    settings.set("instagram_game", "cards");
    sim::World world;
    sim::Phone& phone = world.addPhone(settings);
    ShareApp share(phone.device());
    const std::string app = "instagram://user?username=cards";
    const std::string web = "https://www.instagram.com/cards";
    // Taking the list also empties it, so each check sees just the links opened since the previous
    // one.
    const auto opened = [&] { return std::exchange(phone.host().openedUrls, {}); };

    share.instaGame();
    share.instaKavrin();  // not set
    world.run(1.2);
    EXPECT_THAT(opened(), ElementsAre(app));
    world.run(0.2);
    EXPECT_THAT(opened(), ElementsAre(web));

    phone.host().paused.emit(false);  // before the link: its fallback is skipped, and the sign used up
    share.instaGame();
    world.run(2);
    EXPECT_THAT(opened(), ElementsAre(app));
    share.instaGame();
    world.run(2);
    EXPECT_THAT(opened(), ElementsAre(app, web));

    share.instaGame();
    // Still inside the wait of at least 1.2 seconds, so the pause arrives while the fallback is
    // pending.
    world.run(0.5);
    phone.host().paused.emit(true);
    world.run(2);
    EXPECT_THAT(opened(), ElementsAre(app));
}

}  // namespace
}  // namespace qorva
