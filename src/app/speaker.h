#pragma once

#include <memory>

#include "platform/engine/audio.h"

class QAudioSink;
class QIODevice;

namespace qorva {

// Plays a device's sound on the desktop's default output. It looks for one only when the first clip starts, and
// where there is none the game is silent.
class Speaker {
public:
    Speaker(Audio& audio, Clock& clock);
    ~Speaker();

private:
    void open();
    void feed();

    Audio& audio_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    Subscription firstClip_;
    Scope scope_;
};

}  // namespace qorva
