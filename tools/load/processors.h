// The machine's processors shared out between a server and the load that drives it, so that the load's own work does
// not take the server's processors.
#pragma once

#include <sched.h>

#include <cstddef>
#include <string>
#include <vector>

namespace qorva::load {

// The processors that this process may run on.
std::vector<int> usableProcessors();

// While it lives, every thread of this process, and each that it starts, runs off processors 0…count-1, which the
// server gets. Throws when those are not all usable, or when they leave the load none.
class ProcessorSplit {
public:
    explicit ProcessorSplit(std::size_t serverProcessors);
    ProcessorSplit(const ProcessorSplit&) = delete;
    ~ProcessorSplit();

    std::size_t serverProcessors() const { return serverProcessors_; }
    std::size_t loadProcessors() const { return static_cast<std::size_t>(CPU_COUNT(&load_)); }
    // What starts a program, written after it, on the server's processors.
    std::vector<std::string> launcher() const;

private:
    std::size_t serverProcessors_;
    cpu_set_t load_{};
    cpu_set_t before_{};
};

}  // namespace qorva::load
