// How the component changes the database: it reads, decides, and writes the whole decision in one update that lands
// only if what it rests on still holds. So a kill leaves a decision made or not made, never half made, and one that is
// tried twice lands once.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/client/privileged_client.h"

namespace qorva::server {

class Decision {
public:
    // The first value given for a path is the one that counts.
    void expect(const tree::Path& path, const tree::Value& value) { expected_.emplace(path.text(), value); }
    // The last value given for a path is the one that is written. No path may lie within another.
    void set(const tree::Path& path, tree::Value value) { values_[path.text()] = std::move(value); }
    void remove(const tree::Path& path) { set(path, nullptr); }

    // Fails with Conflict when an expectation no longer holds.
    void commit(PrivilegedClient& database, PrivilegedClient::Done done = {});

private:
    tree::Object expected_;
    tree::Object values_;
};

using Reading = std::map<tree::Path, tree::Value>;
// Reads at least one node. `done` is given null when any read failed.
void readAll(PrivilegedClient& database, const std::vector<tree::Path>& paths,
             std::function<void(const Reading*)> done);

// The text or whole number under `key`; "" or 0 when there is none.
std::string textAt(const tree::Value& record, std::string_view key);
std::int64_t integerAt(const tree::Value& record, std::string_view key);

}  // namespace qorva::server
