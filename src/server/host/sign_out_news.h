// The default instance's process tells the processes of the other instances of each sign-out (op "signedOut"), so
// that they refuse the ended tokens and close what those opened. It tells them from the default's vault, which keeps
// each sign-out that not all of them have acknowledged (Accounts::untold): within a second or two, again each second
// while one cannot be reached, and again after a restart. An entry goes once every one of them has acknowledged it.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/client/instances.h"
#include "server/host/lanes.h"

namespace qorva::server {

class SignOutNews {
public:
    // `home` hosts the default instance; `remotes` are the instances of other processes, found in `instances`.
    SignOutNews(Lane& home, Instances& instances, std::vector<std::string> remotes);
    SignOutNews(const SignOutNews&) = delete;

    // About once a second.
    void tick();

private:
    struct Untold {
        std::int64_t count = 0;
        std::set<std::string> told;    // Remotes that acknowledged this count.
        std::set<std::string> asking;  // Remotes that have yet to answer.
    };

    void readVault();
    void tell(const std::string& remote, const std::string& uid, Untold& untold);
    // A newer count of the user's may have come meanwhile, which is then still to tell.
    void heard(const std::string& remote, const std::string& uid, std::int64_t count, const Reply& reply);
    // Removes the entry from the vault once every remote has acknowledged it.
    bool settle(std::map<std::string, Untold>::iterator entry);

    Lane& home_;
    Instances& instances_;
    const std::vector<std::string> remotes_;
    std::map<std::string, Untold> untold_;  // By user; as many as the vault keeps (Limits::untoldSignOuts).
    std::map<std::string, std::size_t> asking_;
    std::map<std::string, std::chrono::steady_clock::time_point> refusing_;
};

}  // namespace qorva::server
