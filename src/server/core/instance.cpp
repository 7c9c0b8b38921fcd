/*
 * Serves the reads and writes of one tree and decides whether each may happen. A read is counted
 * as a guess where it is one, passes through Access, and may leave a listener behind. A write
 * first consults its receipts, then access and conditions; apply() plans the record changes, has
 * them judged, and only then touches the journal and tells the listeners. An answer given before
 * its commit carries a callback for the case that the commit fails, which reads or checks again.
 */
#include "server/core/instance.h"

#include <algorithm>

#include "server/access/access.h"
#include "server/data/layout.h"

namespace qorva::server {
namespace {

// The message names only the path, not whether anything is there.
Refusal denied(const tree::Path& path) {
    return {Error::PermissionDenied, "no access to '" + path.text() + "'"};
}

// What a record costs to keep, beside its path and text.
constexpr std::size_t kRecordOverhead = 192;

// Moves do not count: they replace one record, and must never be refused for what else was written.
std::size_t growthOf(const RecordTree& tree, const RecordChange& change) {
    // A new record counts whole: a path of 11 bytes with a text of 40 makes 192 + 11 + 40 = 243.
    // Replacing 80 bytes with 100 counts 20, and replacing them with 60 counts 0. The old size
    // comes from the tree, so this must run before the change is applied.
    if (change.before->is_null()) return kRecordOverhead + change.path.text().size() + change.text.size();
    if (change.after->is_null() || isHot(change.path)) return 0;
    return change.text.size() - std::min(change.text.size(), tree.record(change.path.text())->text.size());
}

}  // namespace

// The tree and the vault lie in the store under two names, such as "game" and "game.vault", so a
// path in requests leads into the tree and not to the vault's records.
Instance::Instance(const std::string& name, Store& store, Journal& journal, Sessions& sessions, const Limits& limits,
                   std::function<std::uint64_t()> random)
    : journal_(journal),
      limits_(limits),
      tree_(name, store),
      vault_(name + ".vault", store, journal),
      referee_(vault_, std::move(random)),
      listeners_(tree_, sessions, limits),
      guessesByUser_(limits.guesses()),
      guessesByAddress_(limits.guessesOfAddress()),
      growthByUser_(limits.growth()),
      growthByAddress_(limits.growthOfAddress()) {}

void Instance::get(const Call& call, const ReadRequest& request, std::int64_t now) {
    // Counted before reading, so that a try which finds nothing still uses up a guess.
    countGuess(*call.session(), request.path, now);
    answerRead(call, request, false);
}

void Instance::listen(const Call& call, const ReadRequest& request, std::int64_t now) {
    countGuess(*call.session(), request.path, now);
    if (request.wantsValue) return answerRead(call, request, true);
    // Without a first value there is no read to refuse the caller, so access is settled here by
    // letting in privileged connections alone.
    if (!call.session()->identity.privileged) throw denied(request.path);
    listeners_.add({call.sessionId(), call.id()}, request.path, {}, nullptr);
    call.answer({}, {});
}

void Instance::answerRead(const Call& call, const ReadRequest& request, bool listening) {
    const SharedValue value =
        Access(tree_, call.session()->identity).read(request.path, request.query, limits_.readBytes);
    if (!value) throw denied(request.path);
    const Listeners::Key key{call.sessionId(), call.id()};
    if (listening) listeners_.add(key, request.path, request.query, value);

    // Reading goes on while storage fails: what was read from a lost batch is read again.
    call.answer({{"value", *value}}, [this, call, request, listening, key] {
        // The old listener is removed first, because add() refuses an id in use. If the client has
        // ended it meanwhile, remove() gives false and the value is read again without listening.
        call.attempt([&] { answerRead(call, request, listening && listeners_.remove(key)); });
    });
}

void Instance::write(const Call& call, WriteRequest request, std::int64_t now) {
    const Session& session = *call.session();
    // Write numbers belong to a signed-in user; without one, a repeated write cannot be recognised
    // and is applied again.
    if (!session.identity.isSignedIn()) request.number.reset();
    const std::optional<WriteNumber> number = request.number;
    const Receipts::History history = number ? receipts_.historyOf(*number) : Receipts::History();
    // A repeat of an applied write gets the time of the first application and changes nothing.
    // This comes before the conditions, which the write itself may have made false: a 'cas' from 1
    // to 2, sent twice, would otherwise report a conflict with its own result.
    if (history.appliedAt) return acknowledge(call, number, *history.appliedAt);

    for (const Edit& edit : request.edits) {
        // Access is settled before the comparison below, whose conflict answer reveals the current
        // value.
        if (!Access(tree_, session.identity).mayAimAt(edit.path)) throw denied(edit.path);
        countGuess(session, edit.path, now);
    }
    if (request.expected) {
        const SharedValue current = tree_.read(request.edits.front().path);
        // An overtaken write gets the conflict answer even if the values match, so the client
        // learns the current value and can decide anew.
        if (history.overtaken || !tree::sameNormal(*current, *request.expected)) {
            return call.answer({{"error", tree::wire::nameOf(Error::Conflict)}, {"value", *current}});
        }
    }
    for (const Edit& condition : request.conditions) {
        // Its outcome would tell what any node holds.
        if (!session.identity.privileged) throw denied(condition.path);
        if (!tree::sameNormal(*tree_.read(condition.path), condition.value)) {
            return call.answer({{"error", tree::wire::nameOf(Error::Conflict)}});
        }
    }
    if (history.overtaken) throw Refusal(Error::Overtaken, "a later write was applied first");
    if (journal_.isFailing() || journal_.gatheredBytes() > limits_.uncommittedBytes) return call.failUnavailable();

    apply(session, std::move(request), now);
    acknowledge(call, number, now);
}

// Everything that can refuse the write comes before the first lasting step, so a refused write
// leaves no receipt, no effect and no changed record.
void Instance::apply(const Session& session, WriteRequest request, std::int64_t now) {
    std::vector<RecordChange> unchanged;
    std::vector<RecordChange> changes = tree_.plan(std::move(request.edits), &unchanged);
    limitParts(session, changes.size(), limits_);
    std::vector<Referee::Effect> refereed;
    const Access access(tree_, session.identity);
    for (RecordChange& change : changes) {
        if (!access.mayChange(change)) throw denied(change.path);
        // Before the referee, which would otherwise judge a move of any size.
        if (change.text.size() > limits_.recordBytes && !session.identity.privileged) {
            throw Refusal(Error::TooBig, "'" + change.path.text() + "' would be too big");
        }
        std::ranges::move(access.referee(referee_, change, now), std::back_inserter(refereed));
    }
    // A word counts when it is said, also when it changes nothing stored.
    for (const RecordChange& said : unchanged)
        std::ranges::move(access.hear(referee_, said), std::back_inserter(refereed));
    if (!session.identity.privileged) countGrowth(session, changes, now);
    if (request.number) receipts_.issue(*request.number, now);
    // Held back until here because a later change in the same write could still have been refused.
    for (const Referee::Effect& effect : refereed) effect();
    journal_.apply(tree_, changes);
    // After the journal has applied the changes, since some listeners read their view from the
    // tree again.
    listeners_.notify(changes);
}

// The answer to a write that was sent again may be lost with a batch while the write itself has long been durable.
void Instance::acknowledge(const Call& call, const std::optional<WriteNumber>& number, std::int64_t time) {
    // The callback asks the receipts, not the batch: if the write still counts as applied, the
    // same answer is queued again, and otherwise the client is told that it failed.
    call.answer({{"time", time}}, [this, call, number, time] {
        if (number && receipts_.historyOf(*number).appliedAt) return acknowledge(call, number, time);
        call.failUnavailable();
    });
}

void Instance::countGuess(const Session& session, const tree::Path& path, std::int64_t now) {
    if (!Access(tree_, session.identity).isGuess(path)) return;
    // The user's own tries first: one who has run out of them spends none of the address's.
    if (!guessesByUser_.allows(session.identity.uid, now) || !guessesByAddress_.allows(session.address, now)) {
        throw Refusal(Error::RateLimited, "too many tries at room codes");
    }
}

void Instance::countGrowth(const Session& session, std::span<const RecordChange> changes, std::int64_t now) {
    double bytes = 0;
    for (const RecordChange& change : changes) bytes += static_cast<double>(growthOf(tree_, change));
    // Deletions, moves and rewrites that are no longer than before leave both limits untouched.
    if (bytes == 0) return;
    if (!growthByUser_.allows(session.identity.uid, now, bytes) ||
        !growthByAddress_.allows(session.address, now, bytes)) {
        throw Refusal(Error::RateLimited, "too much new data");
    }
}

void Instance::tidy(std::int64_t now) {
    // While storage fails, writes may yet be sent again, and a forgotten receipt would let one be
    // applied twice.
    if (!journal_.isFailing()) receipts_.forgetOld(now);
    for (RateLimit* limit : {&guessesByUser_, &guessesByAddress_, &growthByUser_, &growthByAddress_}) {
        limit->forgetIdle(now);
    }
}

}  // namespace qorva::server
