#pragma once

#include <functional>

#include "platform/device.h"

namespace qorva {

// Runs until the app is to end, and answers with its exit status.
using EventLoop = std::function<int(Device&)>;

// The whole program: reads the command line, claims the profile, and shows one Device in a window while `loop` runs.
int runApp(int argc, char** argv, const EventLoop& loop);

}  // namespace qorva
