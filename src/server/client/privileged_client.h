// A client of one instance that may do everything: what the server component and the operator's commands work with.
// It is the same whether the instance is in this process or in another.
//
// Requests take effect in the order made. Callbacks come later, never inside the call, in the order in which things
// happened, and only of what is durable. They may make further requests, and end with the client.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/client/link.h"
#include "tree/wire.h"

namespace qorva::server {

struct Reply {
    // Unavailable: storage failed, or the instance cannot be reached; in that case a write may yet have landed.
    std::optional<tree::wire::Error> error;
    tree::Value value;      // What was read, or what a compare-and-set found instead (Conflict).
    std::int64_t time = 0;  // Of a write.

    explicit operator bool() const { return !error; }
};

class PrivilegedClient final : private Link::Events {
public:
    using Done = std::function<void(const Reply&)>;
    // Listens for as long as it is kept.
    using Listening = std::shared_ptr<void>;

    explicit PrivilegedClient(std::unique_ptr<Link> link);
    PrivilegedClient(const PrivilegedClient&) = delete;

    // Whether the instance can be reached just now.
    bool isOpen() const { return open_; }

    void get(const tree::Path& path, Done done) { query(path, {}, std::move(done)); }
    void query(const tree::Path& path, const tree::Query& query, Done done);
    void set(const tree::Path& path, tree::Value value, Done done = {});
    // Atomic. Each key of `values` is a path below `path`, none within another.
    void update(const tree::Path& path, tree::Object values, Done done = {});
    // An update of the root that fails with Conflict unless each path of `expected` holds that value.
    void updateIf(tree::Object expected, tree::Object values, Done done = {});
    void compareAndSet(const tree::Path& path, tree::Value expected, tree::Value value, Done done = {});
    // Any other op of the protocol; the reply's value is the whole answer.
    void request(tree::Object request, Done done);

    // The node now, after each change, and again after the link was down.
    [[nodiscard]] Listening listen(const tree::Path& path, std::function<void(const tree::Value&)> onValue);
    // Each child now, then each child that comes, changes or goes (null), at a cost that does not grow with their
    // number. `onLoaded` follows the children of the first report.
    using OnChild = std::function<void(const std::string& key, const tree::Value& value)>;
    [[nodiscard]] Listening listenToChildren(const tree::Path& path, OnChild onChild,
                                             std::function<void()> onLoaded = {});
    // Only the "changes" of the protocol's events, keeping no copy: for a node too big or too busy for that. The
    // value now, if asked for, comes as a change of the whole node.
    enum class From { TheValueNow, TheNextChange };
    [[nodiscard]] Listening listenToChanges(const tree::Path& path, From from,
                                            std::function<void(const tree::Value& changes)> onChanges);

private:
    struct Pending {
        tree::Object request;
        std::function<void(const tree::Value& answer)> onAnswer;
    };
    // Is given an event's "changes"; the value at the start of a connection comes as a change of the whole node.
    struct Listener {
        tree::Path path;
        std::function<void(const tree::Value& changes)> onChanges;
        From from = From::TheValueNow;
    };

    void opened() override;
    void received(std::string_view message) override;
    void broke() override { open_ = false; }
    void unreachable() override;

    void submit(tree::Object request, Done done, bool wholeAnswer = false);
    void write(tree::Object request, Done done);
    Listening attach(Listener listener);
    void sendListen(std::int64_t id, const Listener& attached);
    void sendWaiting();

    std::unique_ptr<Link> link_;
    bool open_ = false;
    std::int64_t lastId_ = 0;
    std::int64_t lastSent_ = 0;
    std::size_t inFlight_ = 0;
    std::map<std::int64_t, Pending> pending_;
    std::map<std::int64_t, std::weak_ptr<Listener>> listeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

}  // namespace qorva::server
