/*
 * Supplies the clock, in milliseconds since the epoch, and 64-bit random numbers as two functions,
 * and raises the process's limit on open files.
 */
#include "server/host/system.h"

#include <openssl/rand.h>
#include <sys/resource.h>

#include <chrono>
#include <stdexcept>

namespace qorva::server {

Environment systemEnvironment() {
    const auto now = [] {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    };
    const auto random = [] {
        std::uint64_t bits = 0;
        // A failure throws, since `bits` would otherwise go out as a predictable zero.
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1) {
            throw std::runtime_error("the system gives no random numbers");
        }
        return bits;
    };
    return {now, random};
}

void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace qorva::server
