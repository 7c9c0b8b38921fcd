#pragma once

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "harness/browser.h"
#include "harness/link.h"
#include "harness/sim_host.h"
#include "platform/device.h"
#include "services/startup.h"

namespace qorva::sim {

class World;

// A simulated phone: files that last, and on them an app that can be opened, killed and opened again.
// It is switched on with the real Device and every scene defined, but none open.
class Phone {
public:
    Phone(World& world, Settings settings);

    // What the app does at start: the overlay, then the edition's first scene.
    void launch(Edition edition = Edition::Standard);
    // Opens a scene in the next frame, without the overlay.
    void open(const std::string& scene);
    // The app is gone; its files stay.
    void kill() { device_.reset(); }
    // A new Device on the same files.
    void switchOn();
    bool running() const { return device_ != nullptr; }

    Device& device() { return *device_; }
    Preferences& preferences() { return device_->preferences(); }
    SimHost& host() { return host_; }
    Link& link() { return link_; }
    Browser& browser() { return browser_; }
    // How wrong this phone's wall clock is.
    void setClockError(double seconds);

    // Whether that scene is open and the overlay has left it.
    bool in(const std::string& scene);
    // The object of that name on the screen: of several, the last one that shows. It must exist.
    SceneObject& object(std::string_view name);
    bool shows(std::string_view name);
    // Presses it as a person would; false when it is missing, hidden, disabled or covered.
    bool tap(std::string_view name);
    // Replaces the text of an input field, as typing would.
    void type(std::string_view name, const std::string& text);

private:
    World& world_;
    Settings settings_;
    QTemporaryDir folder_;
    SimHost host_;
    Browser browser_;
    Link link_;
    double clockError_ = 0;
    std::unique_ptr<Device> device_;
};

}  // namespace qorva::sim
