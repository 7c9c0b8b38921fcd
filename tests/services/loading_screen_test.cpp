/*
 * Drives the loading overlay, a scene fader and the offline badge on a simulated phone whose clock
 * moves only when a test advances it. The fixture defines three bare scenes and records the name
 * of each scene that opens, so a test can tell both whether a switch happened and how often. The
 * waits are chosen around the overlay's two seconds between a request and the opening of the
 * scene.
 */
#include "services/loading_screen.h"

#include <gmock/gmock.h>

#include "records/consts.h"
#include "services/offline_info.h"
#include "services/scene_fader.h"
#include "support/bare_stage.h"

namespace qorva {
namespace {

using testing::ElementsAre;

class LoadingScreenTest : public BareStage {
protected:
    void SetUp() override {
        // The overlay can switch only to a scene defined on the stage. A test relies on "nowhere"
        // being absent from this list.
        for (const std::string& name : {scenes::kLobby, std::string("first"), std::string("second")}) {
            device.stage().define(name, {"widgets/Well.qml", [](SceneObject&) { return nullptr; }});
        }
        device.stage().sceneOpened.connect(scope, [this](const std::string& name) { opened.push_back(name); });
    }

    LoadingScreen& overlay = LoadingScreen::Instance(device);
    std::vector<std::string> opened;
};

TEST_F(LoadingScreenTest, StartUpCoversTheScreenForTwoSecondsWhileTheFillRises) {
    phone.launch();
    EXPECT_EQ(phone.preferences().getString("isMirlGame"), "false");
    EXPECT_EQ(phone.preferences().getString("GameName"), "qorva");
    // The fill rises 18.75 in each half second and reaches 0 at two seconds. The list is checked
    // before each advance, so nothing may have opened by 1.5 seconds.
    for (const double height : {-56.25, -37.5, -18.75, 0.0}) {
        EXPECT_THAT(opened, ElementsAre());
        device.clock().advance(0.5);
        EXPECT_DOUBLE_EQ(-phone.object("LiquidGa").y(), height);
    }
    EXPECT_THAT(opened, ElementsAre("loginpage3"));
    world.step();
    EXPECT_EQ(device.input().objectAt({0, 0}), nullptr);
    EXPECT_TRUE(world.runUntil([&] { return !overlay.covering(); }, 0.5));
}

TEST_F(LoadingScreenTest, ANewerSwitchReplacesAPendingOneAndAnUnknownSceneChangesNothing) {
    overlay.Show("first");
    world.run(1.5);
    overlay.Show("second");
    // Now at 3.4 seconds: the first switch would have opened at 2, and the second is due at 3.5,
    // two seconds after its own request.
    world.run(1.9);
    EXPECT_THAT(opened, ElementsAre());
    world.run(1);
    overlay.Show("nowhere");
    world.run(3);
    EXPECT_THAT(opened, ElementsAre("second"));
    EXPECT_TRUE(phone.in("second"));
}

TEST_F(LoadingScreenTest, OnlyTheFirstRoomLinkReloadsTheLobby) {
    // In turn: another host, the game's host without a room, a room, and a second room. Just the
    // third link may reload the lobby and store its code.
    for (const char* link : {"https://example.com/abcd", "https://qorvagame.example.com",
                             "https://qorvagame.example.com/k3x9?from=chat", "https://qorvagame.example.com/zzzz"}) {
        overlay.OnDynamicLink(QUrl(link));
        world.run(3);
    }
    EXPECT_THAT(opened, ElementsAre("loginpage3"));
    EXPECT_EQ(phone.preferences().getInt("loadWithOpenPrivate"), 1);
    // The code is kept with its leading slash and without the query, and the later "/zzzz" does
    // not overwrite it.
    EXPECT_EQ(phone.preferences().getString("onDynamicRoomCodeStr"), "/k3x9");
}

TEST_F(LoadingScreenTest, TheFaderUncoversItsSceneAndCoversItAgain) {
    SceneObject& image = add();
    SceneFader fader(device, image);
    world.run(0.25);
    // Half gone after a quarter of a second, so the whole fade takes about half a second, after
    // which the image is switched off.
    EXPECT_NEAR(image.opacity(), 0.5, 0.01);
    world.run(0.35);
    EXPECT_FALSE(image.active());
    fader.fadeoutnow();
    world.run(0.6);
    EXPECT_TRUE(image.active());
    EXPECT_GT(image.opacity(), 0.89);
}

TEST_F(LoadingScreenTest, TheOfflineBadgeFollowsTheLatestAnswer) {
    SceneObject& badge = add();
    const offlineinfo probe(device, badge);
    auto& page = phone.host().pages[device.settings().healthPage()];
    page = {.response = {.error = "refused"}, .delay = 3};
    world.run(3.5);
    // Requests go out without waiting for earlier answers: three are sent before the first
    // refusal, delayed by 3 seconds, has come back.
    EXPECT_EQ(phone.host().requests, 3);
    EXPECT_EQ(badge.opacity(), 0);
    world.run(1);
    EXPECT_EQ(badge.opacity(), 1);
    page = {};
    // Longer than the 3-second delay, so a refusal still on its way at the change cannot be the
    // last answer to arrive.
    world.run(4);
    EXPECT_EQ(badge.opacity(), 0);
}

}  // namespace
}  // namespace qorva
