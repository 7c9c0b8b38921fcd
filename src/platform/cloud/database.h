// One instance of the realtime database. It connects at its first use and from then on stays connected by itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/reference.h"
#include "platform/cloud/write_queue.h"
#include "tree/push_keys.h"

namespace qorva::cloud {

// Two nodes that the client keeps itself; they are read and listened to like any other.
// Server time minus device time in milliseconds. A read waits for the connection, and fails if none comes.
inline constexpr std::string_view kServerTimeOffset = ".info/serverTimeOffset";
// Whether the server answers right now.
inline constexpr std::string_view kConnected = ".info/connected";

class Backend;
class Connection;
class Listener;
class Pump;

class Database {
public:
    Database(Pump& pump, Backend& backend, std::string url);
    ~Database();

    Reference reference(std::string_view path = {}) { return {*this, path}; }

private:
    friend class Cloud;
    friend class Query;
    friend class Reference;

    void get(const tree::Path& path, const tree::Query& query, SnapshotCallback done);
    Subscription listen(const tree::Path& path, const tree::Query& query, Report kind, SnapshotCallback report);
    void write(const tree::Path& path, tree::Object request, StatusCallback done);
    void transact(const tree::Path& path, std::function<Verdict(Value&)> body, SnapshotCallback done);
    std::string newKey();

    using StartWrite = std::function<void(double waited, const std::function<void()>& release)>;
    void enqueue(const tree::Path& path, StartWrite start, std::function<void(const Error&)> cancelled);
    // Whoever acted before is gone: their unfinished writes fail.
    void cancelWrites();
    Value guess(const tree::Path& path) const;

    std::unique_ptr<Connection> connection_;
    tree::PushKeys keys_;
    WriteQueue writes_;
    int accountsSeen_ = 0;
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace qorva::cloud
