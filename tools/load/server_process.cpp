/*
 * Launches the server program as a child and learns from its first output line where it listens.
 * commandLine() puts the launcher, the program and the options in order, and the constructor turns
 * any other first line into an exception. The remaining methods build on the resulting URL and on
 * the data folder: the health page names the instances, and the folder's secret serves to issue
 * operator tokens.
 */
#include "load/server_process.h"

#include <algorithm>

#include "server/access/tokens.h"
#include "server/host/data_folder.h"
#include "server/host/system.h"
#include "server/providers/download.h"
#include "tree/json_text.h"

namespace qorva::load {
namespace {

std::vector<std::string> commandLine(const std::filesystem::path& data, std::vector<std::string> options,
                                     const std::vector<std::string>& launcher) {
    if (std::ranges::count(options, "--port") == 0) options.insert(options.end(), {"--port", "0"});
    // Both insertions go to the front, so the launcher, inserted last, comes first: taskset -c 0-3
    // PROGRAM --data DIR, then the options.
    options.insert(options.begin(), {serverProgram(), "--data", data});
    options.insert(options.begin(), launcher.begin(), launcher.end());
    return options;
}

constexpr int kNotFound = 127;  // As a shell says it.

}  // namespace

std::string serverProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("qorva-server");
}

std::vector<std::string> withoutRateLimits(std::vector<std::string> options) {
    options.insert(options.end(), {"--guests-per-hour", "0", "--bytes-per-second", "0", "--added-bytes-per-hour", "0",
                                   "--max-connections-per-address", "1000000"});
    return options;
}

ServerProcess::ServerProcess(const std::filesystem::path& data, const std::vector<std::string>& options,
                             const std::vector<std::string>& launcher)
    : Process(commandLine(data, options, launcher)), data_(data) {
    const std::string line = readLine();
    if (!line.starts_with("listening on ")) {
        // The exit status tells a program that could not be run, 127, from a server that started
        // and gave up.
        if (wait() == kNotFound) {
            throw std::runtime_error("could not run " + (launcher.empty() ? serverProgram() : launcher.front()));
        }
        throw std::runtime_error("the server did not start");
    }
    url_ = line.substr(line.rfind(' ') + 1);
}

std::string ServerProcess::secret() const {
    return server::readSecret(data_);
}

std::vector<std::string> ServerProcess::instances() const {
    // ws://HOST:PORT is served as http://HOST:PORT too, and wss:// as https://.
    const std::string page = "http" + url_.substr(2) + "/health";
    const std::optional<tree::Value> health = tree::parse(server::download(page).value_or(""));
    const tree::Value* names = health && health->is_object() ? health->as_object().if_contains("instances") : nullptr;
    // An empty list is refused too, so a caller that gets a result can use its first element.
    if (!names || !names->is_array() || names->as_array().empty()) {
        throw std::runtime_error("the server's health page lists no instances");
    }
    std::vector<std::string> instances;
    for (const tree::Value& name : names->as_array()) instances.emplace_back(name.as_string());
    return instances;
}

std::string ServerProcess::operatorToken() const {
    return server::Tokens(secret()).issue({.privileged = true}, server::systemEnvironment().now());
}

}  // namespace qorva::load
