/*
 * Writes messages through one shared spdlog logger, made at first use, after translating the
 * server's levels into spdlog's.
 */
#include "server/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>

namespace qorva::server {
namespace {

spdlog::level::level_enum toSpdlog(LogLevel level) {
    // The level's value is the index here, so the order must follow LogLevel: Warning is 2 and
    // gives warn.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                 spdlog::level::off};
    return kLevels.at(static_cast<std::size_t>(level));
}

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("server", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return instance;
}

}  // namespace

void setLogLevel(LogLevel level) {
    logger().set_level(toSpdlog(level));
}

void log(LogLevel level, std::string_view message) {
    // Passed as a view, the message needs no terminating zero, and braces in it are not taken for
    // a format.
    logger().log(toSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
}

}  // namespace qorva::server
