// The listeners of one instance, and the events that a write sends them.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "server/core/sessions.h"
#include "server/core/settings.h"
#include "server/data/record_tree.h"
#include "tree/query.h"

namespace qorva::server {

class Listeners {
public:
    // The session, and the id of its "listen" request.
    using Key = std::pair<SessionId, std::int64_t>;

    Listeners(const RecordTree& tree, Sessions& sessions, const Limits& limits)
        : tree_(tree), sessions_(sessions), limits_(limits) {}

    // `value` is what the client is told now.
    void add(Key key, const tree::Path& path, const tree::Query& query, SharedValue value);
    bool remove(Key key);
    void removeAll(SessionId session);
    bool anyAt(const tree::Path& path) const { return byPath_.contains(path.text()); }

    // After the changes are applied.
    void notify(std::span<const RecordChange> changes);
    // After the session's identity has changed.
    void review(SessionId session);

    std::uint64_t work() const { return work_; }

private:
    // Most listeners see their whole node, and are simply passed the records that change. One with part of its node
    // hidden, or with a query that must be run again, keeps what it was last shown and is told how its view differs.
    struct Listener {
        Key key;
        tree::Path path;
        tree::Query query;
        SharedValue shown;
        std::uint64_t generation;
    };

    auto of(SessionId session);
    bool followsRecords(const Listener& listener) const;
    void charge(Session& session, std::uint64_t cost);
    SharedValue viewOf(const Listener& listener, Session& session);
    void refresh(Listener& listener);
    void send(const Listener& listener, const std::string& changes, SharedValue shownBefore);

    const RecordTree& tree_;
    Sessions& sessions_;
    const Limits& limits_;
    std::map<Key, Listener> listeners_;
    std::map<std::string, std::map<Key, Listener*>, std::less<>> byPath_;
    std::uint64_t generations_ = 0;
    std::uint64_t work_ = 0;
};

}  // namespace qorva::server
