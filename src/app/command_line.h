#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "platform/device/settings.h"
#include "services/startup.h"

namespace qorva {

struct CommandLine {
    std::string profile = "default";
    Edition edition = Edition::Standard;
    std::string server;
    std::string settingsFile;
    std::string link;
    bool verbose = false;
    bool printServer = false;
    // What --help or --version asks to be printed; the app then does nothing else.
    std::string answer;
};

// Throws std::invalid_argument, with one line for the user.
CommandLine parseCommandLine(const QStringList& arguments);

// The packaged defaults, under the user's settings file, under the command line. Throws as above.
Settings loadSettings(const CommandLine& commandLine);

}  // namespace qorva
