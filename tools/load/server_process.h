// A real qorva-server, the one beside the running program, on a free port of loopback.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "load/process.h"
#include "server/host/socket_client.h"

namespace qorva::load {

std::string serverProgram();

// For runs in which all clients come from one address and go as fast as they can.
std::vector<std::string> withoutRateLimits(std::vector<std::string> options = {});

class ServerProcess : public Process {
public:
    // Returns once it listens; throws when it ends instead. `options` may name a --port. A `launcher`, such as
    // taskset and its arguments, starts it.
    explicit ServerProcess(const std::filesystem::path& data, const std::vector<std::string>& options = {},
                           const std::vector<std::string>& launcher = {});

    const std::string& url() const { return url_; }
    server::InstanceAddress address(const std::string& instance = "default") const { return {url_, instance}; }
    std::string secret() const;
    std::string operatorToken() const;
    // The instances that it hosts, as its health page lists them.
    std::vector<std::string> instances() const;

private:
    std::filesystem::path data_;
    std::string url_;
};

}  // namespace qorva::load
