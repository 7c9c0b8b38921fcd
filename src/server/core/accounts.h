// The accounts, kept in the default instance's vault in the form that clients are told (docs/protocol.md).
#pragma once

#include <string>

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

private:
    static constexpr std::size_t kUidLength = 20;
    static tree::Path pathOf(const std::string& uid) { return tree::Path("accounts") / uid; }

    Vault& vault_;
    const Environment& environment_;
};

}  // namespace qorva::server
