/*
 * Keeps a list of scores in the cloud database and copies it into leaderBoard as lines of text.
 * Writes go through AddScore, whose transaction runs AddScoreTransaction on the node's current
 * value. The one-time read and the value listener both end in list, which appends rows, and only
 * the listener's path clears the old rows first. The remaining listeners just log what they
 * receive. Requests and listeners hang on scope_, except the value listener, which has its own
 * handle so that it can be dropped alone.
 */
#include "hub/leftovers/score_list.h"

#include <algorithm>
#include <limits>

#include "hub/leftovers/log.h"
#include "records/q_serializer.h"
#include "tree/value.h"

namespace qorva::leftovers {
namespace {

// What is no entry is never the lowest.
std::int64_t scoreOf(const cloud::Value& entry) {
    // A score that is missing or not an integer counts as the largest 64-bit value. If all five
    // entries were like that, any int score would be below the minimum and the transaction would
    // abort.
    return tree::asInteger(tree::child(entry, "score")).value_or(std::numeric_limits<std::int64_t>::max());
}

}  // namespace

cloud::Verdict AddScoreTransaction(cloud::Value& leaders, int score, const std::string& email) {
    // Anything but an array, such as the null of an empty node, becomes an empty array here, and a
    // commit then replaces what stood there.
    boost::json::array& entries = leaders.is_array() ? leaders.get_array() : leaders.emplace_array();
    if (entries.size() >= qcloudmetods::MaxScores) {
        // One entry leaves for the one that comes, so a full list stays at five. With 10, 20, 30,
        // 40 and 50 stored, a 9 aborts, while a 10 is not below the lowest and takes the place of
        // the stored 10.
        auto* lowest = std::ranges::min_element(entries, {}, scoreOf);
        if (score < scoreOf(*lowest)) return cloud::Verdict::Abort;
        entries.erase(lowest);
    }
    entries.push_back({{"score", score}, {"email", email}});
    return cloud::Verdict::Commit;
}

Subscription onChildMoved(const cloud::Query& query, cloud::SnapshotCallback report) {
    // The first snapshot is compared with an empty one, shares no child with it and so reports no
    // move.
    return query.onValue([report = std::move(report), last = cloud::Snapshot()](const auto& node) mutable {
        // A failure is passed on and leaves the last good snapshot in place for the next
        // comparison.
        if (!node) return report(node);
        const cloud::Snapshot before = std::exchange(last, *node);
        auto were = before.children();
        auto are = node->children();
        // Dropping children that were added or removed leaves the same keys in both lists, so they
        // have equal length and a place in one can be looked up in the other.
        std::erase_if(were, [&](const cloud::Snapshot& child) { return !node->hasChild(child.key()); });
        std::erase_if(are, [&](const cloud::Snapshot& child) { return !before.hasChild(child.key()); });
        for (std::size_t place = 0; place < are.size(); ++place) {
            const cloud::Snapshot& child = are[place];
            // Children that were merely pushed aside keep their value and are not reported. If a,
            // b, c becomes b, c, a because a changed, all three places differ, but only a has a
            // new value.
            if (child.key() != were[place].key() && child.value() != before.child(child.key()).value()) report(child);
        }
    });
}

qcloudmetods::qcloudmetods(Device& device, cloud::Database& database)
    : leaders_(database.reference("Leaders")),
      comments_(database.reference("GameSessionComments")),
      scope_(device.clock()) {
    scope_.everyFrame([&device] {
        if (device.input().keyDown(Key::Escape)) device.host().quit();
    });
}

void qcloudmetods::AddScore() {
    ++icount_;
    // The made-up name stays in the field: a first call without an email sets "www1", and a second
    // call still uses "www1" although the counter is then 2.
    if (email.empty()) email = "www" + std::to_string(icount_);
    if (score == 0) return kLog.info("invalid score or email.");
    kLog.info("Attempting to add score ", email, " ", score);
    kLog.info("Running Transaction...");
    // The score and email are captured by value, so later changes to the public fields don't reach
    // a transaction under way.
    const auto add = [score = score, email = email](cloud::Value& node) {
        return AddScoreTransaction(node, score, email);
    };
    leaders_.transact(scope_, add, logOutcome("Transaction complete."));
}

void qcloudmetods::list(const cloud::Snapshot& entries) {
    for (const cloud::Snapshot& entry : entries.children()) {
        // The first entry without a score ends the whole listing; rows added before it stay.
        if (!entry.hasChild("score")) return kLog.info("an entry of Leaders has no score");
        kLog.info("Leaders entry : ", entry.child("email").text(), " - ", entry.child("score").text());
        leaderBoard.push_back(entry.child("score").text() + "  " + entry.child("email").text());
    }
}

void qcloudmetods::readonce() {
    // Rows are added to those already in leaderBoard, and a failed read changes nothing.
    leaders_.get(scope_, [this](const auto& entries) {
        if (entries) list(*entries);
    });
}

void qcloudmetods::readvaluechange() {
    // The member holds one subscription, so a repeated call replaces the listener, where
    // readbychilds and readwithlimitandchange add further ones to scope_.
    valueChanges_ =
        leaders_.orderByChild("score").onValue([this](const auto& entries) { HandleValueChanged(entries); });
}

void qcloudmetods::HandleValueChanged(const cloud::Result<cloud::Snapshot>& entries) {
    // Leaving before the clear keeps the last rows on an error.
    if (!entries) return kLog.info(entries.error().message);
    kLog.info("Received values for Leaders.");
    leaderBoard.clear();
    list(*entries);
}

void qcloudmetods::readwithlimitandchange() {
    scope_.keep(leaders_.orderByChild("score").limitToLast(1).onValue(logOutcome()));
}

void qcloudmetods::readbychilds() {
    scope_.keep(comments_.onChildAdded(logOutcome()));
    scope_.keep(comments_.onChildChanged(logOutcome()));
    scope_.keep(comments_.onChildRemoved(logOutcome()));
    scope_.keep(onChildMoved(comments_, logOutcome()));
}

void qcloudmetods::writeNewUser2(const User& user) {
    // The user is encoded to text and parsed back to reach the object under "User"; at throws if
    // that key is absent. The path is a literal, so each user written goes to the same place.
    leaders_.child("users/userId").set(scope_, boost::json::parse(qSerializer::encode(user)).at("User"));
}

void qcloudmetods::writesinglevalue() {
    leaders_.child("users/" + leaders_.child("scores").push().key() + "/rmpo").set(scope_, "llol");
}

boost::json::object qcloudmetods::WriteNewScore(const std::string& userId, int newScore) const {
    const LeaderboardEntry entry{userId, newScore};
    // The key is relative to "scores" and carries no path of its own.
    return {{leaders_.child("scores").push().key(), boost::json::value_from(entry.ToDictionary())}};
}

}  // namespace qorva::leftovers
