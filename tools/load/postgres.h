// A real PostgreSQL of our own, in a temporary folder and reachable only through a socket there.
#pragma once

#include <optional>
#include <string>

#include "load/process.h"

namespace qorva::load {

class Postgres {
public:
    // Returns once it takes connections.
    Postgres();
    ~Postgres() { crash(); }

    std::string url() const;
    // Stops it without a checkpoint, so that the next start has to recover.
    void crash();
    void start();

private:
    TempFolder folder_;
    std::optional<Process::User> user_;
    std::optional<Process> process_;
};

}  // namespace qorva::load
