/*
 * Removes by path what can be addressed by `id`, then reads the nodes that hold one entry per user
 * and removes those that still name `id`. Everything goes into one decision, committed once at the
 * end; if the read fails, nothing is committed and `done` gets the error.
 */
#include "server/component/traces.h"

#include "server/component/nodes.h"

namespace qorva::server {

void removeTraces(PrivilegedClient& database, const std::string& id, const std::vector<std::string>& people,
                  Decision decision, PrivilegedClient::Done done) {
    decision.remove(nodes::kOlderRooms / id);
    if (people.empty()) return decision.commit(database, std::move(done));

    std::vector<tree::Path> paths;
    for (const std::string& uid : people) {
        decision.remove(nodes::kMyRooms / uid / id);
        paths.insert(paths.end(),
                     {nodes::kGamesPending / uid, nodes::kOlderRoomPending / uid, nodes::kNotifications / uid});
    }
    // The callback may run after this function has returned, so it owns copies of everything but
    // the database, which must outlive the read.
    readAll(database, paths, [=, &database](const Reading* reading) mutable {
        if (!reading) return done({.error = tree::wire::Error::Unavailable});
        // The user may have moved on to another game since.
        const auto removeIfNaming = [&](const tree::Path& path, const tree::Value& node, const tree::Path& field) {
            if (tree::asText(tree::at(node, field)) != id) return;
            // The removal rests on the field still naming `id` at the commit, so an entry that has
            // been replaced since the read is not deleted unseen.
            decision.expect(path / field, tree::at(node, field));
            decision.remove(path);
        };
        for (const std::string& uid : people) {
            const tree::Path announcement = nodes::kGamesPending / uid;
            const tree::Path pendingRoom = nodes::kOlderRoomPending / uid;
            const tree::Path notices = nodes::kNotifications / uid;
            removeIfNaming(announcement, reading->at(announcement), "roomId");
            removeIfNaming(pendingRoom, reading->at(pendingRoom), "room/roomid");
            // Notices are judged one by one, so those for other games stay.
            for (const tree::Child& notice : tree::children(reading->at(notices))) {
                removeIfNaming(notices / notice.key, *notice.value, "gameid");
            }
        }
        decision.commit(database, std::move(done));
    });
}

}  // namespace qorva::server
