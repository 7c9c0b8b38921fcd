/*
 * Copies the name, id and picture of each changed user into the node sorted by name. A user id
 * enters changed_ from the listener, or from failed_ at a tick, and moves to inWork_ while
 * compare() and, if needed, rewrite() run. Both end in finish(), which frees the slot and calls
 * work() again, so the queue drains without waiting for a tick.
 */
#include "server/component/name_store.h"

#include <algorithm>

#include "server/component/nodes.h"
#include "server/component/people.h"

namespace qorva::server {
namespace {

using tree::child;
using tree::Value;

constexpr std::size_t kMaxInWork = 256;

// Null for a user without a name.
Value listingOf(const std::string& uid, const Value& user) {
    const std::string name = shownName(user);
    if (name.empty()) return nullptr;
    return tree::Object{{"id", uid}, {"photo", shownPhoto(user)}, {"username", name}};
}

// Without "~", so that no name can take a namesake's key.
std::string plainKey(const Value& listing) {
    std::string key = tree::safeKey(textAt(listing, "username"));
    std::ranges::replace(key, '~', '_');
    return key;
}

}  // namespace

NameStore::NameStore(PrivilegedClient& database)
    : database_(database),
      listening_(
          database.listenToChanges(nodes::kUsers, PrivilegedClient::From::TheNextChange, [this](const Value& changes) {
              for (const tree::Child& change : tree::children(changes)) {
                  // Only the user's id matters, however deep the write was: "u1/photo" queues
                  // "u1". A change with an empty path names no user and is passed over.
                  if (const tree::Path path(change.key); !path.empty()) changed_.insert(path[0]);
              }
              work();
          })) {}

void NameStore::tick() {
    // merge() leaves behind the ids that changed_ already holds, hence the clear().
    changed_.merge(failed_);
    failed_.clear();
    work();
}

void NameStore::work() {
    for (auto uid = changed_.begin(); uid != changed_.end() && inWork_.size() < kMaxInWork;) {
        // A user in work stays in changed_ and is compared again after finish(), because the
        // running comparison may have read the record before this change.
        if (!inWork_.insert(*uid).second) {
            ++uid;
            continue;
        }
        compare(*uid);
        uid = changed_.erase(uid);
    }
}

// "QorvaGame/UserNames/<uid>" remembers the user's listing and its key.
void NameStore::compare(const std::string& uid) {
    readAll(database_, {nodes::kUsers / uid, nodes::kUserNames / uid}, [this, uid](const Reading* reading) {
        if (!reading) return finish(uid, false);
        const Value listing = listingOf(uid, reading->at(nodes::kUsers / uid));
        const Value& kept = reading->at(nodes::kUserNames / uid);
        // This also ends the work for a user with neither a name nor a kept listing, as both sides
        // are null.
        if (listing == child(kept, "listing")) return finish(uid, true);
        rewrite(uid, listing, kept);
    });
}

void NameStore::rewrite(const std::string& uid, const Value& listing, const Value& kept) {
    const tree::Path holder = nodes::kUsersByName / plainKey(listing) / "id";
    database_.get(holder, [=, this](const Reply& held) {
        if (!held) return finish(uid, false);
        Decision decision;
        decision.expect(nodes::kUserNames / uid, kept);
        decision.remove(nodes::kUserNames / uid);
        if (!kept.is_null()) decision.remove(nodes::kUsersByName / textAt(kept, "key"));
        if (!listing.is_null()) {
            // With "Ann" held by u1, u2 is listed under "Ann~u2", while u1 itself keeps "Ann".
            const bool isTaken = !held.value.is_null() && tree::asText(held.value) != uid;
            const std::string key = isTaken ? tree::safeKey(plainKey(listing) + '~' + uid) : plainKey(listing);
            // Two namesakes may both have read the plain key as free; this lets only one of them
            // take it.
            decision.expect(holder, held.value);
            decision.set(nodes::kUsersByName / key, listing);
            decision.set(nodes::kUserNames / uid, tree::Object{{"key", key}, {"listing", listing}});
        }
        decision.commit(database_, [this, uid](const Reply& reply) { finish(uid, !reply.error); });
    });
}

void NameStore::finish(const std::string& uid, bool succeeded) {
    inWork_.erase(uid);
    // A failure waits for the next tick, so a database that is out of reach is not asked in a
    // tight loop.
    if (!succeeded) failed_.insert(uid);
    work();
}

}  // namespace qorva::server
