/*
 * Keeps listeners and sends them events as records change. There are two kinds: one that follows
 * records gets the text of a change as it stands and stores no view, while one that sees only
 * part, or has a "last" query, keeps the view it was last shown and gets the difference from a
 * fresh read. A change of identity can turn one kind into the other, which refresh() handles.
 * Listeners are found by session through the order of their keys and by path through byPath_; both
 * maps must change together.
 */
#include "server/core/listeners.h"

#include <limits>
#include <ranges>

#include "server/access/access.h"
#include "server/access/conditions.h"
#include "server/refusal.h"
#include "tree/json_text.h"

namespace qorva::server {
namespace {

using tree::Value;

// How far beyond its share a connection may get through what its listeners cost.
constexpr std::int64_t kMaxDebtMs = 20'000;

// `changes` is the inside of an event's "changes" object. It is built as text, which a record already is.
void append(std::string& changes, std::string_view path, std::string_view text) {
    if (!changes.empty()) changes += ',';
    changes += tree::serialise(Value(path));
    changes += ':';
    changes += text;
}

std::string difference(const SharedValue& before, const Value& after) {
    std::string changes;
    // Two structured values are compared key by key: from {"a":1,"b":2} to {"a":1,"b":3} only
    // "b":3 is sent. In other cases the new value goes out whole under the empty path, also when
    // no earlier view is known.
    if (before && before->is_structured() && after.is_structured()) {
        for (const std::string& key : conditions::changedKeys(*before, after)) {
            append(changes, key, tree::serialise(tree::child(after, key)));
        }
    } else if (!before || *before != after) {
        append(changes, "", tree::serialise(after));
    }
    return changes;
}

// For a query without "last" on a node whose children are records: each child is in or out by itself.
std::string admittedChanges(const tree::Path& node, const tree::Query& query, std::span<const RecordChange> changes) {
    const auto isIn = [&](const Value& child) {
        return !child.is_null() && query.admits(tree::at(child, query.orderBy));
    };
    std::string text;
    for (const RecordChange& change : changes) {
        // Only direct children count, as the query judges whole children.
        if (change.path.parent() != node) continue;
        if (isIn(*change.after)) {
            append(text, change.path.back(), change.text);
        } else if (isIn(*change.before)) {
            // The child has left the query's range, so the client must drop it. If the range
            // admits 5 but not 9, a move from 5 to 9 sends null; one from 9 to 12, out both before
            // and after, sends nothing.
            append(text, change.path.back(), "null");
        }
    }
    return text;
}

}  // namespace

auto Listeners::of(SessionId session) {
    constexpr auto kFirst = std::numeric_limits<std::int64_t>::min();
    // Keys sort by session and then id, so a session's listeners lie side by side, from its lowest
    // possible id up to the next session's.
    return std::ranges::subrange(listeners_.lower_bound({session, kFirst}),
                                 listeners_.lower_bound({session + 1, kFirst}));
}

void Listeners::add(Key key, const tree::Path& path, const tree::Query& query, SharedValue value) {
    if (listeners_.contains(key)) throw Refusal(Error::BadRequest, "this id already names a listener");
    if (!sessions_.find(key.first)->identity.privileged &&
        std::cmp_greater_equal(std::ranges::distance(of(key.first)), limits_.listenersPerConnection)) {
        throw Refusal(Error::TooBig, "too many listeners");
    }
    // The new generation tells this listener from an earlier one with the same key, whose lost
    // events must not touch it.
    Listener& listener = listeners_[key] = {key, path, query, nullptr, ++generations_};
    if (!followsRecords(listener)) listener.shown = std::move(value);
    // A pointer into listeners_, so remove() has to clear it here whenever the listener goes.
    byPath_[path.text()][key] = &listener;
}

bool Listeners::remove(Key key) {
    // The extracted node keeps the listener alive while its path is used to find the second entry.
    const auto node = listeners_.extract(key);
    if (!node) return false;
    const auto atPath = byPath_.find(node.mapped().path.text());
    atPath->second.erase(key);
    if (atPath->second.empty()) byPath_.erase(atPath);
    return true;
}

void Listeners::removeAll(SessionId session) {
    while (!of(session).empty()) remove(of(session).begin()->first);
}

void Listeners::notify(std::span<const RecordChange> changes) {
    // By the path listened to: the listeners there share the text of their event.
    std::map<std::string_view, std::string> touched;
    // First finds the listeners at or above the record, then those inside it. For "a/b/c" the
    // first loop stops at "", "a", "a/b" and "a/b/c", with "a/b/c", "b/c", "c" and "" as the paths
    // that remain for the event.
    for (const RecordChange& change : changes) {
        const std::string path = change.path.text();
        const std::string_view whole = path;
        for (std::size_t end = 0; end <= path.size(); ++end) {
            if (end > 0 && end < path.size() && path[end] != '/') continue;
            const auto above = byPath_.find(whole.substr(0, end));
            const std::size_t rest = end == 0 ? 0 : std::min(end + 1, path.size());
            if (above != byPath_.end()) append(touched[above->first], whole.substr(rest), change.text);
        }
        const std::string prefix = path + '/';
        // A listener inside the record hears of it only if its own part differs: with one at
        // "a/b/x", a change of "a/b" that leaves x alone sends it nothing.
        for (auto in = byPath_.lower_bound(prefix); in != byPath_.end() && in->first.starts_with(prefix); ++in) {
            const tree::Path inner(in->first.substr(prefix.size()));
            const Value& after = tree::at(*change.after, inner);
            if (after != tree::at(*change.before, inner)) append(touched[in->first], "", tree::serialise(after));
        }
    }
    for (const auto& [path, text] : touched) {
        for (Listener* listener : byPath_.find(path)->second | std::views::values) {
            // A listener that follows records can still hold a view after an identity change. It
            // needs one difference against that view before it can take plain changes again.
            if (listener->shown || !followsRecords(*listener)) {
                refresh(*listener);
            } else if (listener->query.selectsAll()) {
                send(*listener, text, nullptr);
            } else {
                send(*listener, admittedChanges(listener->path, listener->query, changes), nullptr);
            }
        }
    }
}

void Listeners::review(SessionId session) {
    for (Listener& listener : of(session) | std::views::values) refresh(listener);
}

// True if a record's text can be sent as it is: the query takes everything, or judges each child
// alone, and the user may see the whole node.
bool Listeners::followsRecords(const Listener& listener) const {
    return (listener.query.selectsAll() || (!listener.query.last && holdsRecords(listener.path))) &&
           Access(tree_, sessions_.find(listener.key.first)->identity).seesAll(listener.path);
}

// The listener's connection pays for what is read and sent for it, not the writer's, and is closed when it cannot.
void Listeners::charge(Session& session, std::uint64_t cost) {
    if (session.identity.privileged) return;
    // The wait is not imposed here, only measured: a debt of exactly 20 seconds is still allowed.
    if (session.traffic.spend(limits_.traffic(), static_cast<double>(cost), session.lastHeard) > kMaxDebtMs) {
        sessions_.close(session);
    }
}

SharedValue Listeners::viewOf(const Listener& listener, Session& session) {
    const std::uint64_t workBefore = tree_.work();
    SharedValue view;
    try {
        view = Access(tree_, session.identity).read(listener.path, listener.query, limits_.readBytes);
    } catch (const Refusal&) {
        sessions_.close(session);  // The client learns that its view has grown too big when it listens again.
    }
    const std::uint64_t cost = tree_.work() - workBefore;
    // Taken off again in Instance::work(), so that a writer does not pay for what its change makes
    // others read.
    work_ += cost;
    charge(session, cost);
    // A refused or denied read becomes JSON null, so callers can use the view unchecked, and a
    // listener that loses its access is told that the value is gone.
    return view ? view : share(nullptr);
}

void Listeners::refresh(Listener& listener) {
    Session& session = *sessions_.find(listener.key.first);
    const bool follows = followsRecords(listener);
    // A follower without a stored view is already up to date through the changes themselves.
    if (session.closing || (follows && !listener.shown)) return;
    const SharedValue view = viewOf(listener, session);
    // Followers drop the view and live on changes from now on. One that has stopped following had
    // none, so its difference is the whole of what it may now see.
    const SharedValue before = std::exchange(listener.shown, follows ? nullptr : view);
    send(listener, difference(before, *view), before);
}

void Listeners::send(const Listener& listener, const std::string& changes, SharedValue shownBefore) {
    if (changes.empty()) return;
    std::string event = R"({"event":"change","listener":)" + std::to_string(listener.key.second) + R"(,"changes":{)";
    event.reserve(event.size() + changes.size() + 2);
    event.append(changes).append("}}");

    // The first event that a listener loses knows what its client has really seen.
    auto ifLost = [this, key = listener.key, generation = listener.generation, shown = std::move(shownBefore)] {
        const auto found = listeners_.find(key);
        // The listener may have ended, been replaced under the same id, or been put right by an
        // earlier lost event.
        if (found == listeners_.end() || found->second.generation != generation) return;
        // Makes the other lost events of this listener do nothing. If views A, B and C were shown
        // in turn and the events to B and C are lost, the first restores A; the second would
        // wrongly restore B.
        found->second.generation = ++generations_;
        found->second.shown = shown;
        refresh(found->second);
    };
    charge(*sessions_.find(listener.key.first), event.size());
    sessions_.send(listener.key.first, std::move(event), std::move(ifLost));
}

}  // namespace qorva::server
