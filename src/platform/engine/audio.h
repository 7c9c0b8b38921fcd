#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/signal.h"

namespace qorva {

struct Playback {
    double volume = 1;
    // Also changes the speed, as a tape would.
    double pitch = 1;
};

// One device's sound: plays packaged clips and mixes them for an output. Without an output, as with no sound
// card, everything works and nothing is heard.
class Audio {
public:
    static constexpr int kSampleRate = 44100;

    // A clip that is not packaged is silent. So is one started during the pause: it is not saved up for later.
    void play(const std::string& clip, Playback playback = {});
    void stop(const std::string& clip);

    // The global pause, which also serves as the mute switch.
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    // For the output: from attachOutput() on, it must keep drawing mono samples from mix().
    void attachOutput() { attached_ = true; }
    void mix(std::span<std::int16_t> samples);
    bool silent() const { return voices_.empty(); }

    // A packaged clip is about to be heard.
    Signal<std::string, Playback> started;

private:
    struct Voice {
        std::string clip;
        std::vector<std::int16_t> samples;
        double position;
        double stride;
        double volume;
    };

    std::vector<Voice> voices_;
    bool paused_ = false;
    bool attached_ = false;
};

// A sound that a scene keeps at hand. Playing it again starts it over.
struct SoundSource {
    Audio& audio;
    std::string clip;
    double volume = 1;
    double pitch = 1;

    void play() const {
        stop();
        audio.play(clip, {volume, pitch});
    }
    void stop() const { audio.stop(clip); }
};

}  // namespace qorva
