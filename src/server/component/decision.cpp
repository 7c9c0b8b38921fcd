/*
 * Sends a decision as one conditional update, and gathers several reads into one callback.
 */
#include "server/component/decision.h"

#include <memory>
#include <utility>

namespace qorva::server {

void Decision::commit(PrivilegedClient& database, PrivilegedClient::Done done) {
    // Moves both maps out, so a Decision is spent once committed.
    database.updateIf(std::move(expected_), std::move(values_), std::move(done));
}

void readAll(PrivilegedClient& database, const std::vector<tree::Path>& paths,
             std::function<void(const Reading*)> done) {
    struct Progress {
        std::function<void(const Reading*)> done;
        std::size_t open;
        Reading reading;
        bool failed = false;
    };
    // Shared by the callbacks of all reads and freed with the last of them. It counts answers, not
    // distinct paths, so a path given twice still adds up.
    const auto progress = std::make_shared<Progress>(Progress{std::move(done), paths.size(), {}});
    for (const tree::Path& path : paths) {
        database.get(path, [progress, path](const Reply& reply) {
            progress->reading[path] = reply.value;
            if (!reply) progress->failed = true;
            // The last answer calls done, hence the need for at least one path. The pointer holds
            // only during that call, so keep a copy of what is needed later.
            if (--progress->open == 0) progress->done(progress->failed ? nullptr : &progress->reading);
        });
    }
}

std::string textAt(const tree::Value& record, std::string_view key) {
    return tree::asText(tree::child(record, key)).value_or("");
}

std::int64_t integerAt(const tree::Value& record, std::string_view key) {
    return tree::asInteger(tree::child(record, key)).value_or(0);
}

}  // namespace qorva::server
