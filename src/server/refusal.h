// Thrown while a request is handled, to answer it with an error.
#pragma once

#include <stdexcept>
#include <string>

#include "tree/wire.h"

namespace qorva::server {

using tree::wire::Error;

struct Refusal : std::runtime_error {
    Refusal(Error error, const std::string& message, std::string logLine = {})
        : std::runtime_error(message), error(error), logLine(std::move(logLine)) {}
    Error error;
    // What the log should say of it, if anything; a connection's share of such lines is limited.
    std::string logLine;
};

}  // namespace qorva::server
