// The server's log, on standard error. Tokens and secrets never go into it.
#pragma once

#include <string_view>

namespace qorva::server {

enum class LogLevel { Debug, Info, Warning, Error, Off };

// Only warnings and errors are written until this says otherwise.
void setLogLevel(LogLevel level);
void log(LogLevel level, std::string_view message);

}  // namespace qorva::server
