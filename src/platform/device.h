#pragma once

#include <filesystem>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/cloud/cloud.h"
#include "platform/device/host.h"
#include "platform/device/pictures.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/engine/audio.h"
#include "platform/engine/random.h"
#include "platform/engine/stage.h"

namespace qorva {

// Where one player's files go.
struct Folders {
    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path temporary;
};

// All that one phone would own. Nothing of a player is process-wide, so several devices can play in one process.
class Device {
public:
    struct Setup {
        Host& host;
        cloud::Backend& cloudBackend;
        QmlRuntime& runtime;
        Settings settings;
        Folders folders;
        std::uint64_t seed;
        std::int64_t unixMillis;
    };

    explicit Device(Setup setup);
    ~Device();

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Host& host() { return host_; }
    const Settings& settings() const { return settings_; }
    const Folders& folders() const { return folders_; }
    Preferences& preferences() { return preferences_; }
    PictureCache& pictures() { return pictures_; }
    Audio& audio() { return audio_; }
    cloud::Cloud& cloud() { return cloud_; }
    Stage& stage() { return stage_; }
    Input& input() { return stage_.input(); }

    // This device's one T, made from the device on first use. It outlives every scene.
    template <class T>
    T& shared() {
        for (const auto& [type, instance] : shared_) {
            if (type == typeid(T)) return *static_cast<T*>(instance.get());
        }
        auto instance = std::make_shared<T>(*this);
        shared_.emplace_back(typeid(T), instance);
        return *instance;
    }

private:
    Host& host_;
    Settings settings_;
    Folders folders_;
    Clock clock_;
    Random random_;
    Preferences preferences_;
    PictureCache pictures_;
    Audio audio_;
    cloud::Cloud cloud_;
    Stage stage_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> shared_;
    Scope scope_;
};

}  // namespace qorva
