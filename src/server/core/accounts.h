// The accounts, kept in the default instance's vault in the form that clients are told (docs/protocol.md).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "server/core/settings.h"
#include "server/data/vault.h"

namespace qorva::server {

class Accounts {
public:
    Accounts(Vault& vault, const Environment& environment) : vault_(vault), environment_(environment) {}

    // Makes a guest, and gives its id.
    std::string create() {
        std::string uid;
        do {
            uid = environment_.randomKey(kUidLength);
        } while (!find(uid).is_null());
        save(uid, tree::Object{{"uid", uid}});
        return uid;
    }

    // Null when there is no such account.
    tree::Value find(const std::string& uid) const { return uid.empty() ? tree::Value() : vault_.get(pathOf(uid)); }
    void save(const std::string& uid, tree::Value account) { vault_.set(pathOf(uid), std::move(account)); }

    // How often the user has signed out: each sign-out ends every token made before it. Kept beside the account, as
    // the form of an account is what clients are told.
    std::int64_t signOuts(const std::string& uid) const {
        return uid.empty() ? 0 : tree::asInteger(vault_.get(signOutsOf(uid))).value_or(0);
    }
    void signOut(const std::string& uid) { vault_.set(signOutsOf(uid), signOuts(uid) + 1); }
    // What the default instance counted, kept where a game instance can find it again after a restart.
    void noteSignOuts(const std::string& uid, std::int64_t count) {
        if (count > signOuts(uid)) vault_.set(signOutsOf(uid), count);
    }
    // Everyone who has ever signed out.
    std::vector<std::string> signedOut() const { return vault_.keys(tree::Path("signOuts")); }

    // The users whose last sign-out the processes of other instances may not all have heard of yet, with its count.
    // Kept with the sign-out itself, so that a process that restarts still tells them (host/sign_out_news.h).
    void keepUntold(const std::string& uid) { vault_.set(untoldOf(uid), signOuts(uid)); }
    bool isUntold(const std::string& uid) const { return !vault_.read(untoldOf(uid))->is_null(); }
    std::size_t untoldCount() const { return vault_.count(kUntold); }
    std::vector<std::pair<std::string, std::int64_t>> untold() const {
        std::vector<std::pair<std::string, std::int64_t>> found;
        for (std::string& uid : vault_.keys(kUntold)) {
            const std::int64_t count = tree::asInteger(vault_.get(untoldOf(uid))).value_or(0);
            found.emplace_back(std::move(uid), count);
        }
        return found;
    }
    // Every other process has heard of the sign-outs up to `count`; a later one stays untold.
    void told(const std::string& uid, std::int64_t count) {
        const auto kept = tree::asInteger(vault_.get(untoldOf(uid)));
        if (kept && *kept <= count) vault_.set(untoldOf(uid), nullptr);
    }

private:
    static constexpr std::size_t kUidLength = 20;
    static tree::Path pathOf(const std::string& uid) { return tree::Path("accounts") / uid; }
    static tree::Path signOutsOf(const std::string& uid) { return tree::Path("signOuts") / uid; }
    static inline const tree::Path kUntold{"untoldSignOuts"};
    static tree::Path untoldOf(const std::string& uid) { return kUntold / uid; }

    Vault& vault_;
    const Environment& environment_;
};

}  // namespace qorva::server
