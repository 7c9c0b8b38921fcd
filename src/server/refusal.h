// Thrown while a request is handled, to answer it with an error.
#pragma once

#include <stdexcept>
#include <string>

#include "tree/wire.h"

namespace qorva::server {

using tree::wire::Error;

struct Refusal : std::runtime_error {
    Refusal(Error error, const std::string& message) : std::runtime_error(message), error(error) {}
    Error error;
};

}  // namespace qorva::server
