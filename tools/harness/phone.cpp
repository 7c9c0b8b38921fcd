/*
 * Keeps a phone's lasting parts (folder, host, browser, link, clock error) apart from the Device,
 * which is the running app and can be dropped and rebuilt. launch and open switch the phone on
 * when it is off.
 */
#include "harness/phone.h"

#include <QDir>

#include "app/scenes.h"
#include "harness/headless.h"
#include "harness/screen.h"
#include "harness/world.h"

namespace qorva::sim {
namespace {

// In memory where the system offers it: every changed preference is forced to the disk.
QString scratchFolder() {
    // QTemporaryDir replaces the XXXXXX with characters that make the name unique, so phones never
    // share a folder.
    return (QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath()) + "/qorva-phone-XXXXXX";
}

}  // namespace

Phone::Phone(World& world, Settings settings)
    : world_(world),
      settings_(std::move(settings)),
      folder_(scratchFolder()),
      host_(world.clock()),
      browser_(world.clock()),
      link_(world.clock(), world.server(), host_, browser_, world.random()()) {
    // Reads settings_ because the parameter has been moved from by now.
    host_.pages[settings_.healthPage()] = {};
    switchOn();
}

void Phone::switchOn() {
    // Without this, make_unique would build the new Device while the old one still had the same
    // folder and link.
    kill();
    const std::filesystem::path folder = folder_.path().toStdString();
    device_ = std::make_unique<Device>(Device::Setup{.host = host_,
                                                     .cloudBackend = link_,
                                                     .runtime = Headless::runtime(),
                                                     .settings = settings_,
                                                     .folders = {folder / "data", folder / "cache", folder},
                                                     .seed = world_.random()(),
                                                     .unixMillis = 0});
    // The Device is set up with time 0; this gives it the world's time and carries the clock error
    // over a restart.
    setClockError(clockError_);
    defineScenes(*device_);
}

void Phone::launch(Edition edition) {
    if (!running()) switchOn();
    StartupSceneManager::start(*device_, edition);
}

void Phone::open(const std::string& scene) {
    if (!running()) switchOn();
    device_->stage().load(scene);
}

void Phone::setClockError(double seconds) {
    clockError_ = seconds;
    // An error of -1.5 sets the clock 1500 ms behind the world's. While the app is off the value
    // is only remembered, and switchOn applies it.
    if (running()) device_->clock().setUnixMillis(world_.clock().unixMillis() + std::llround(seconds * 1000));
}

bool Phone::in(const std::string& scene) {
    return running() && screen::scene(*device_) == scene;
}

SceneObject& Phone::object(std::string_view name) {
    if (!running()) throw std::logic_error("the app is not running");
    return screen::object(*device_, name);
}

bool Phone::shows(std::string_view name) {
    // A phone that is off shows nothing and does not throw, so a wait can poll this across a
    // restart.
    return running() && screen::shows(*device_, name);
}

bool Phone::tap(std::string_view name) {
    return running() && screen::tap(*device_, name);
}

void Phone::type(std::string_view name, const std::string& text) {
    screen::type(*device_, name, text);
}

}  // namespace qorva::sim
