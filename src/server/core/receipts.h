// Which of a client's writes were applied. A receipt is committed with its write, so a write that is sent again
// after a lost answer is recognised, also by a server that has restarted meanwhile. Receipts belong to the user as
// well as to the client key, so that nobody answers or spoils another user's write by taking that user's key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/data/vault.h"

namespace qorva::server {

struct WriteNumber {
    std::string client;
    std::string user;  // Empty for the server itself.
    std::int64_t number;
    std::int64_t settled;  // The client sends no write up to this number again.
};

class Receipts {
public:
    struct History {
        std::optional<std::int64_t> appliedAt;
        bool overtaken = false;  // Not applied, but a later write was.
    };

    explicit Receipts(Vault& vault) : vault_(vault) {}

    History historyOf(const WriteNumber& write) const;
    // Throws a Refusal when the client has too many unsettled writes.
    void issue(const WriteNumber& write, std::int64_t now);
    void forgetOld(std::int64_t now);

private:
    Vault& vault_;
};

}  // namespace qorva::server
