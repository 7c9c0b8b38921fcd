/*
 * Plays the click through a sound source that lives for just one statement.
 */
#pragma once

#include "platform/device.h"

namespace qorva {

inline void playClicksound(Device& device) {
    SoundSource{device.audio(), "sounds/click", 0.5}.play();
}

}  // namespace qorva
