// One named tree, and the requests that read, watch and write it.
#pragma once

#include <span>
#include <string>

#include "server/core/call.h"
#include "server/core/listeners.h"
#include "server/core/rate_limit.h"
#include "server/core/receipts.h"
#include "server/core/requests.h"
#include "server/core/settings.h"
#include "server/data/journal.h"
#include "server/data/vault.h"
#include "server/referee/referee.h"

namespace qorva::server {

// Requests pass through get(), listen() and write(), while the journal and the sessions are shared
// with the other instances of the core. It belongs to the core's thread and takes the time as an
// argument, so one request sees one time throughout.
class Instance {
public:
    Instance(const std::string& name, Store& store, Journal& journal, Sessions& sessions, const Limits& limits,
             std::function<std::uint64_t()> random);

    void get(const Call& call, const ReadRequest& request, std::int64_t now);
    void listen(const Call& call, const ReadRequest& request, std::int64_t now);
    void write(const Call& call, WriteRequest request, std::int64_t now);

    // Drops the receipts and rate-limit counts that have run out.
    void tidy(std::int64_t now);

    Listeners& listeners() { return listeners_; }
    Vault& vault() { return vault_; }
    // For requests; the listeners answer for their own share.
    std::uint64_t work() const { return tree_.work() - listeners_.work(); }

private:
    void countGuess(const Session& session, const tree::Path& path, std::int64_t now);
    void countGrowth(const Session& session, std::span<const RecordChange> changes, std::int64_t now);
    void answerRead(const Call& call, const ReadRequest& request, bool listening);
    void apply(const Session& session, WriteRequest request, std::int64_t now);
    void acknowledge(const Call& call, const std::optional<WriteNumber>& number, std::int64_t time);

    Journal& journal_;
    // A reference into the core's settings, which must outlive the instance.
    const Limits& limits_;
    RecordTree tree_;
    // Declared before receipts_ and referee_, which are built from it, as tree_ is before
    // listeners_. Members are built in the order of declaration, so moving one up would hand over
    // an object that does not exist yet.
    Vault vault_;
    Receipts receipts_{vault_};
    Referee referee_;
    Listeners listeners_;
    RateLimit guessesByUser_;
    RateLimit guessesByAddress_;
    RateLimit growthByUser_;
    RateLimit growthByAddress_;
};

}  // namespace qorva::server
