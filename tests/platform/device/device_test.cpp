/*
 * Checks what a device keeps for itself: state that a second device must not see, preferences that
 * survive damage and sudden death, and a picture cache that takes only real images from the web.
 * Preferences are read back through a new object on the same file, so the answers come from the
 * disk and not from memory.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/files.h"
#include "services/loading_screen.h"
#include "support/bare_stage.h"

namespace qorva {
namespace {

class DeviceTest : public BareStage {
protected:
    // The answer comes through a callback, so the world runs until it is there. On a timeout the
    // expectation fails and an empty result is returned, which avoids reading an optional without
    // a value.
    PictureResult fetch(const std::string& url) {
        std::optional<PictureResult> result;
        device.pictures().fetch(scope, url, [&](PictureResult answer) { result = std::move(answer); });
        EXPECT_TRUE(world.runUntil([&] { return result.has_value(); }));
        return result.value_or(PictureResult{});
    }

    std::filesystem::path file = device.folders().data / "other.json";
};

TEST_F(DeviceTest, TwoDevicesShareNothing) {
    Device& other = world.addPhone().device();
    device.preferences().setInt("social", 1);
    device.audio().setPaused(true);
    device.clock().setTimeScale(0);
    LoadingScreen::Instance(device).Show("loginpage3");
    world.run(1);

    EXPECT_FALSE(other.preferences().hasKey("social"));
    EXPECT_FALSE(other.audio().paused());
    EXPECT_FALSE(LoadingScreen::Instance(other).covering());
    // With its time scale at 0 this clock gains nothing during the second that the other one
    // gains.
    EXPECT_NEAR(other.clock().time() - device.clock().time(), 1, 1e-9);
    EXPECT_NE(other.random()(), device.random()());
}

TEST_F(DeviceTest, PreferencesAreOnTheDiskAfterTheFrameAndKeepTheirKinds) {
    device.preferences().setInt("whole", -3);
    device.preferences().setFloat("real", 14.0);
    // The last byte is not valid UTF-8, and it has to survive the trip through the JSON file.
    device.preferences().setString("text", "طرنيب\xff");
    world.step();

    const Preferences reread(device.folders().data / "preferences.json");
    EXPECT_EQ(reread.getInt("whole"), -3);
    EXPECT_EQ(reread.getFloat("real"), 14.0);
    EXPECT_EQ(reread.getString("text"), "طرنيب\xff");
    EXPECT_EQ(reread.getInt("text"), 0);
    EXPECT_EQ(reread.getString("missing"), "");
}

TEST_F(DeviceTest, DamagedPreferencesAreSetAside) {
    // An object cut short, JSON that is not an object, and an empty file. The old bytes have to
    // reach the side file unchanged.
    for (const std::string damaged : {"{\"a\": 1", "[1]", ""}) {
        ASSERT_TRUE(writeFileAtomically(file, damaged));
        EXPECT_FALSE(Preferences(file).hasKey("a"));
        EXPECT_EQ(readFile(file.string() + ".corrupt"), damaged);
    }
}

TEST_F(DeviceTest, AKillWhileSavingLeavesTheOldPreferencesOrTheNew) {
    constexpr std::size_t kLength = 300'000;
    Preferences(file).setString("big", std::string(kLength, 'a'));
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The text alternates between all "a" and all "b", so every save replaces the whole
            // value with one of equal length.
            for (int turn = 0; turn < 10'000; ++turn)
                Preferences(file).setString("big", std::string(kLength, 'a' + turn % 2));
            // Leaves without running the test program's own cleanup in the forked child.
            _exit(0);
        }
        // The wait is 1 to 20 milliseconds, so the kill lands at varying points of a save.
        usleep(device.random().between(1000, 20'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(Preferences(file).getString("big").size(), kLength);
    }
}

TEST_F(DeviceTest, OnlyRealPicturesFromTheWebAreCached) {
    const std::string url = "https://example.com/a.png";
    // In order: a failed request, an SVG, an image 5,000 pixels wide, and a valid PNG followed by
    // 5 MiB of zeros.
    const HttpResponse refused[] = {
        {.error = "500"},
        {.body = "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"},
        {.body = png(Qt::red, {5000, 1})},
        {.body = png(Qt::red) + QByteArray(5 << 20, 0)},
    };
    for (const HttpResponse& response : refused) {
        phone.host().pages[url] = {response};
        EXPECT_TRUE(fetch(url).picture.isNull());
    }
    phone.host().pages[url] = {{.body = png(Qt::blue)}};
    EXPECT_EQ(fetch(url).picture.pixelColor(0, 0), Qt::blue);

    const int requests = phone.host().requests;
    EXPECT_EQ(fetch(url).picture.pixelColor(0, 0), Qt::blue);
    for (const char* link : {"file:///etc/passwd", "qrc:/resources/brand/logo.png", "3", ""})
        EXPECT_NE(fetch(link).error, "");
    // An unchanged count proves that the repeat came from the cache and that the other links were
    // never requested.
    EXPECT_EQ(phone.host().requests, requests);
}

}  // namespace
}  // namespace qorva
