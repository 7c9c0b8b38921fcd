#include "load/server_process.h"

#include <algorithm>

#include "server/access/tokens.h"
#include "server/host/data_folder.h"
#include "server/host/system.h"

namespace qorva::load {
namespace {

std::vector<std::string> commandLine(const std::filesystem::path& data, std::vector<std::string> options) {
    if (std::ranges::count(options, "--port") == 0) options.insert(options.end(), {"--port", "0"});
    options.insert(options.begin(), {serverProgram(), "--data", data});
    return options;
}

}  // namespace

std::string serverProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("qorva-server");
}

std::vector<std::string> withoutRateLimits(std::vector<std::string> options) {
    options.insert(options.end(), {"--guests-per-hour", "0", "--bytes-per-second", "0", "--added-bytes-per-hour", "0",
                                   "--max-connections-per-address", "1000000"});
    return options;
}

ServerProcess::ServerProcess(const std::filesystem::path& data, const std::vector<std::string>& options)
    : Process(commandLine(data, options)), data_(data) {
    const std::string line = readLine();
    if (!line.starts_with("listening on ")) throw std::runtime_error("the server did not start");
    url_ = line.substr(line.rfind(' ') + 1);
}

std::string ServerProcess::secret() const {
    return server::readSecret(data_);
}

std::string ServerProcess::operatorToken() const {
    return server::Tokens(secret()).issue({.privileged = true}, server::systemEnvironment().now());
}

}  // namespace qorva::load
