/*
 * Plays the click sound from a source built for each call.
 */
#pragma once

#include "platform/device.h"

namespace qorva::table {

inline void playClicksound(Device& device) {
    SoundSource{device.audio(), "sounds/click", 0.5}.play();
}

}  // namespace qorva::table
