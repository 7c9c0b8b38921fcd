/*
 * Answers reads and listens for the info nodes from the Connection's own state, using pings to
 * bring the line up and to learn when that state may have changed. The connection is captured by
 * reference, so it must outlive the callbacks.
 */
#include "platform/cloud/info_nodes.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/cloud/database.h"

namespace qorva::cloud {
namespace {

tree::Object ping() {
    return {{"op", "ping"}};
}

bool isConnectionFlag(const tree::Path& path) {
    return path == tree::Path(kConnected);
}

Snapshot infoNode(const Connection& connection, const tree::Path& path) {
    if (isConnectionFlag(path)) return {path.back(), connection.isConnected()};
    return {path.back(), connection.serverTime().offset()};
}

}  // namespace

bool isInfoNode(const tree::Path& path) {
    return !path.empty() && path[0] == ".info" && (isConnectionFlag(path) || path == tree::Path(kServerTimeOffset));
}

void readInfoNode(Connection& connection, const tree::Path& path, SnapshotCallback done) {
    if (isConnectionFlag(path)) {
        connection.request(ping(), [](const auto&) {});  // Asking is a use, so it brings the connection up.
        // Reports the flag as it stands when the pump gets to it, without waiting for the ping, so
        // a first read may well say false.
        connection.pump().post([&connection, path, done = std::move(done)] { done(infoNode(connection, path)); });
        return;
    }
    connection.request(ping(), [&connection, path, done = std::move(done)](const Result<Value>& answer) {
        if (!answer) return done(answer.error());
        done(infoNode(connection, path));
    });
}

Subscription listenToInfoNode(Connection& connection, const tree::Path& path, SnapshotCallback report) {
    const auto scope = std::make_shared<Scope>(connection.pump().clock());
    const auto last = std::make_shared<Value>();
    auto refresh = scope->guard([&connection, path, last, report = std::move(report)](const auto&...) {
        const Snapshot now = infoNode(connection, path);
        // An empty Value equals neither a flag nor an offset, so the first refresh reports; after
        // that, a ping that changes nothing stays silent.
        if (std::exchange(*last, now.value()) != now.value()) report(now);
    });
    // A standing ping is answered on each new socket.
    scope->keep(connection.stand(ping(), refresh));
    if (isConnectionFlag(path)) {
        connection.disconnected.connect(*scope, refresh);
        // While offline no ping is answered, so the initial false has to be reported from here.
        connection.pump().post(refresh);
    }
    // Holds the scope, and with it the standing ping, until the listener unsubscribes.
    return Subscription([scope] {});
}

}  // namespace qorva::cloud
