#include "server/access/access.h"

#include <algorithm>

#include "tree/wire.h"

namespace qorva::server {
namespace {

using tree::Path;
using tree::Value;

constexpr std::size_t kWorkToSortChild = 32;

// Whether the keys that both have agree.
bool fits(const Path& pattern, const Path& path) {
    for (std::size_t index = 0; index < std::min(pattern.size(), path.size()); ++index) {
        if (pattern[index] != "*" && pattern[index] != path[index]) return false;
    }
    return true;
}

// The rule for the node that `path` lies in.
const Rule* ruleFor(const Path& path) {
    for (const Rule& rule : accessTable()) {
        if (rule.pattern.size() <= path.size() && fits(rule.pattern, path)) return &rule;
    }
    return nullptr;
}

bool isListed(const Path& path) {
    return std::ranges::any_of(accessTable(), [&](const Rule& rule) {
        return rule.listed && rule.pattern.size() == path.size() + 1 && fits(rule.pattern, path);
    });
}

}  // namespace

Asking Access::asking(const Rule& rule, const Path& path) const {
    return {tree_, who_.uid, path.first(rule.pattern.size())};
}

bool Access::seesAll(const Path& path) const {
    if (who_.privileged) return true;
    const Rule* rule = ruleFor(path);
    return rule && rule->mayRead(asking(*rule, path));
}

SharedValue Access::read(const Path& path, const tree::Query& query, std::size_t maxBytes) const {
    ReadBudget budget = who_.privileged ? ReadBudget() : ReadBudget(maxBytes);
    if (!query.selectsAll() && !recordDepth(path) && seesAll(path)) return select(path, query, budget);
    if (!who_.uid.empty() && isListed(path)) return select(path, query, budget);
    SharedValue node = visible(path, budget);
    if (!node || query.selectsAll()) return node;
    tree_.addWork(tree::children(*node).size() * kWorkToSortChild);
    return share(query.apply(*node));
}

SharedValue Access::visible(const Path& path, ReadBudget& budget) const {
    if (seesAll(path)) return tree_.read(path, budget);
    const Rule* rule = ruleFor(path);
    if (!rule || rule->publicFields.empty() || who_.uid.empty()) return nullptr;

    const auto isPublic = [&](std::string_view key) { return std::ranges::count(rule->publicFields, key) > 0; };
    if (path.size() > rule->pattern.size()) {
        return isPublic(path[rule->pattern.size()]) ? tree_.read(path, budget) : nullptr;
    }
    const SharedValue whole = tree_.read(path, budget);
    tree::Object fields;
    for (const tree::Child& field : tree::children(*whole)) {
        if (isPublic(field.key)) fields.emplace(field.key, *field.value);
    }
    return share(tree::normalised(std::move(fields)));
}

// The query runs on what is visible of each child, so that it cannot be used to probe a hidden field.
SharedValue Access::select(const Path& path, const tree::Query& query, ReadBudget& budget) const {
    tree::Object found;
    const auto consider = [&](std::string_view key) {
        budget.spend(key.size());
        const SharedValue seen = visible(path / key, budget);
        if (seen && !seen->is_null() && query.admits(tree::at(*seen, query.orderBy))) found.emplace(key, *seen);
    };
    const auto isFull = [&] { return query.last && found.size() >= *query.last; };

    const Index* index = tree_.indexFor(path, query);
    if (index) {
        index->descend(query, [&](std::string_view key) {
            consider(key);
            return !isFull();
        });
    }
    // Children without the field come first in the order, and no index knows them.
    if (!index || (!isFull() && query.admits(nullptr))) tree_.forEachKey(path, consider);
    return share(tree::normalised(query.apply(std::move(found))));
}

bool Access::mayAimAt(const Path& path) const {
    if (who_.privileged) return true;
    const Rule* rule = ruleFor(path);
    if (!rule || !rule->mayWrite) return false;
    // Anything else would stay on a game instance for ever, since the component looks only after its games.
    if (tree_.name() != tree::wire::kDefaultInstance && !path.startsWith("QorvaGame/Games")) return false;
    const Asking asked = asking(*rule, path);
    return rule->mayRead(asked) || (rule->writtenUnseen && !tree_.exists(asked.node));
}

bool Access::mayChange(const RecordChange& change) const {
    if (who_.privileged) return true;
    const Rule* rule = ruleFor(change.path);
    return rule && rule->mayWrite &&
           rule->mayWrite(asking(*rule, change.path),
                          {change.path.after(rule->pattern.size()), *change.before, *change.after});
}

std::vector<Referee::Effect> Access::referee(Referee& referee, RecordChange& change, std::int64_t now) const {
    if (who_.privileged) return referee.forget(change);
    const Rule* rule = ruleFor(change.path);
    if (!rule || !rule->refereed) return {};
    const Asking asked = asking(*rule, change.path);
    const Path below = change.path.after(rule->pattern.size());
    // A game that a room's member creates holds no move yet: the component seats and deals it, and keeps it from then
    // on. Of what the member writes, the referee decides only the game's type.
    if (change.path.startsWith("QorvaGame/Games") && !tree_.exists(asked.node) && below != "type") return {};
    // The referee may replace what lands; what was written stays at hand for it meanwhile.
    const SharedValue before = change.before;
    const SharedValue written = change.after;
    return referee.judge(asked, {below, *before, *written}, change, now);
}

std::vector<Referee::Effect> Access::hear(Referee& referee, const RecordChange& said) const {
    if (who_.privileged) return {};
    const Rule* rule = ruleFor(said.path);
    if (!rule || !rule->refereed || !rule->mayWrite) return {};
    const Asking asked = asking(*rule, said.path);
    if (!rule->mayRead(asked)) return {};
    return referee.hear(asked, {said.path.after(rule->pattern.size()), *said.before, *said.after});
}

bool Access::isGuess(const Path& path) const {
    const Rule* rule = ruleFor(path);
    return !who_.uid.empty() && rule && rule->isGuess && rule->isGuess(asking(*rule, path));
}

}  // namespace qorva::server
