// The ops that every core takes, as docs/protocol.md describes them.
#include "server/core/core.h"

#include <ranges>

namespace qorva::server {
namespace {

using tree::Value;

// Both bounds are inclusive and count bytes, so a character outside ASCII uses up more than one.
constexpr std::size_t kMinClientBytes = 8;
constexpr std::size_t kMaxClientBytes = 64;

// For answers that hold whatever becomes of the commit.
const Sessions::IfLost kRegardless;

}  // namespace

void Core::handleConnectionOps() {
    handle("hello", [this](const Call& call, Value& request) {
        std::string client = requiredText(request, "client");
        if (tree::child(request, "version") != tree::wire::kVersion)
            throw Refusal(Error::BadRequest, "unknown version");
        // An empty client name stands for "no hello yet", here and in dispatch(). The length check
        // below keeps an empty name from being accepted.
        if (!call.session()->client.empty()) throw Refusal(Error::BadRequest, "'hello' comes only once");
        if (client.size() < kMinClientBytes || client.size() > kMaxClientBytes || !tree::isValidKey(client)) {
            throw Refusal(Error::BadRequest, "'client' must be a key of 8 to 64 bytes");
        }
        sessions_.name(*call.session(), std::move(client));
        call.answer({{"time", environment_.now()}}, kRegardless);
    });
    handle("ping", [this](const Call& call, Value&) { call.answer({{"time", environment_.now()}}, kRegardless); });
}

void Core::handleAccountOps() {
    handleOnDefault("guest", [this](const Call& call, Value&) {
        // Asked before the rate limit, so that a try while storage fails does not use up one of
        // the address's guests for the hour.
        if (journal_.isFailing()) return call.failUnavailable();
        if (!guests_.allows(call.session()->address, environment_.now())) {
            throw Refusal(Error::RateLimited, "too many new guests from this address");
        }
        answerSignedIn(call, accounts().create());
    });
    handle("auth", [this](const Call& call, Value& request) { authenticate(call, requiredText(request, "token")); });
    handle("signOut", [this](const Call& call, Value&) {
        // A copy, since actAs() replaces the identity on the next line while the uid is still
        // needed below.
        const Identity was = call.session()->identity;
        // Done first, so the connection is signed out even when the request is refused further
        // down.
        actAs(*call.session(), {});
        // Neither a privileged connection nor one that was not signed in has user tokens to end,
        // so there is nothing to store.
        if (was.privileged || was.uid.empty()) return call.answer({}, kRegardless);
        // The tokens are ended where the accounts are, and from there everywhere; wherever else this instance is
        // served, an answer of success would leave them good.
        if (call.session()->instance != tree::wire::kDefaultInstance) {
            throw Refusal(Error::BadRequest,
                          "'signOut' ends the user's tokens only on the default instance: send it there; this "
                          "connection is signed out");
        }
        // Signing out ends the token: it, and every other that the user holds, is refused from now on, and the
        // connections that they opened are closed, here at once and on the process's other cores within a second.
        // The processes of other instances are told from the list of untold sign-outs, which has a limit: a sign-out
        // that does not fit, while one of them cannot be reached, changes nothing.
        const bool tells = settings_.tellsOtherProcesses;
        // A user already on the list takes no further room and may sign out even when it is full.
        // With a limit of 3 and users a, b and c waiting, a can sign out again but d is refused.
        // The check precedes signOut(), so a refusal leaves the count as it was.
        if (tells && !accounts().isUntold(was.uid) && accounts().untoldCount() >= settings_.limits.untoldSignOuts) {
            throw Refusal(Error::Unavailable, "other instances have yet to hear of earlier sign-outs",
                          "a sign-out was refused: the processes of other instances have not heard of the last " +
                              std::to_string(settings_.limits.untoldSignOuts));
        }
        accounts().signOut(was.uid);
        if (tells) accounts().keepUntold(was.uid);
        // Must follow signOut(), which changes the count read here. Noting it is what makes the
        // other cores' ticks look for sessions to close.
        shared_.noteSignOuts(was.uid, accounts().signOuts(was.uid));
        // This connection survives to get its answer: its identity is already empty, and
        // closeSignedOut() passes over sessions without a uid.
        closeSignedOut();
        call.answer({});
    });
    // The default instance's process tells each process of other instances of a sign-out (host/sign_out_news.h).
    handle("signedOut", [this](const Call& call, Value& request) {
        if (!call.session()->identity.privileged) throw Refusal(Error::PermissionDenied, "only for the server itself");
        const std::string uid = requiredText(request, "uid");
        const auto count = tree::asInteger(tree::child(request, "signOuts"));
        // A missing, fractional or non-numeric count yields no integer and is refused, as is
        // anything below 1.
        if (!tree::isValidKey(uid) || !count || *count < 1) {
            throw Refusal(Error::BadRequest, "'uid' must be a key and 'signOuts' a count");
        }
        // Kept in the vaults so that the constructor finds the count again after a restart. A core
        // with the default instance skips this, since its own accounts hold the counts.
        if (!hosts(std::string(tree::wire::kDefaultInstance))) {
            for (const auto& instance : instances_ | std::views::values) {
                Accounts{instance->vault(), environment_}.noteSignOuts(uid, *count);
            }
        }
        shared_.noteSignOuts(uid, *count);
        closeSignedOut();
        call.answer({});
    });
}

void Core::handleTreeOps() {
    handle("get", [this](const Call& call, Value& request) {
        instanceOf(*call.session()).get(call, readRequest(request), environment_.now());
    });
    handle("listen", [this](const Call& call, Value& request) {
        instanceOf(*call.session()).listen(call, readRequest(request), environment_.now());
    });
    handle("unlisten", [this](const Call& call, Value& request) {
        const auto listener = tree::asInteger(tree::child(request, "listener"));
        if (!listener) throw Refusal(Error::BadRequest, "'listener' must be a whole number");
        // The key includes the caller's own session, so nobody can end another connection's
        // listener. The result is ignored: ending a listener that does not exist succeeds too.
        instanceOf(*call.session()).listeners().remove({call.sessionId(), *listener});
        call.answer({}, kRegardless);
    });
    handle("watched", [this](const Call& call, Value& request) {
        if (!call.session()->identity.privileged) throw Refusal(Error::PermissionDenied, "only for the server itself");
        call.answer({{"watched", instanceOf(*call.session()).listeners().anyAt(readRequest(request).path)}},
                    kRegardless);
    });
    // The three ops share one handler and differ only in what writeRequest() makes of the request.
    // The clock is read once, so that parsing and applying agree on the time.
    for (const char* op : {"set", "update", "cas"}) {
        handle(op, [this](const Call& call, Value& request) {
            const std::int64_t now = environment_.now();
            instanceOf(*call.session()).write(call, writeRequest(request, *call.session(), settings_.limits, now), now);
        });
    }
}

// Elsewhere than on the default instance's core, what the process has heard.
std::int64_t Core::signOutsOf(const std::string& uid) {
    // The accounts are the source where they are hosted; shared_ is only told of them.
    if (hosts(std::string(tree::wire::kDefaultInstance))) return accounts().signOuts(uid);
    return shared_.signOuts(uid);
}

// Checks the token, then for a user the sign-out count, and on the default instance also that the
// account still exists. A privileged token skips the last two. On the default instance the user
// gets a renewed token and the account; elsewhere the answer is empty.
void Core::authenticate(const Call& call, const std::string& token) {
    Session& session = *call.session();
    const std::optional<TokenClaims> claims = tokens_.verify(token, environment_.now());
    const bool isUser = claims && !claims->identity.privileged;
    const bool needsAccount = isUser && session.instance == tree::wire::kDefaultInstance;
    const std::int64_t signOuts = isUser ? signOutsOf(claims->identity.uid) : 0;
    const Value account = needsAccount ? accounts().find(claims->identity.uid) : Value();
    // The token carries the count at its issue: one with 2 fails once the count is 3, while an
    // equal count passes.
    if (!claims || (needsAccount && account.is_null()) || claims->signOuts < signOuts) {
        // A failed 'auth' also signs out whoever was signed in before, so the connection does not
        // go on under an identity the client meant to replace.
        actAs(session, {});
        throw Refusal(Error::InvalidToken, "the token is not valid here");
    }
    actAs(session, claims->identity);
    // closeSignedOut() compares this with later counts, so it has to be set with each sign-in,
    // here and in answerSignedIn().
    session.signOuts = claims->signOuts;
    tree::Object answer;
    if (needsAccount) {
        answer = {{"token", tokens_.issue(claims->identity, environment_.now(), signOuts)}, {"account", account}};
    }
    call.answer(std::move(answer), kRegardless);
}

void Core::answerSignedIn(const Call& call, const std::string& uid) {
    // The answer may come long after the request, when the connection has gone.
    if (!call.session()) return;
    const Identity before = call.session()->identity;
    const Identity identity{uid};
    actAs(*call.session(), identity);
    call.session()->signOuts = accounts().signOuts(uid);
    call.answer({{"token", tokens_.issue(identity, environment_.now(), accounts().signOuts(uid))},
                 {"account", accounts().find(uid)}},
                [this, call, before, identity] {
                    // The earlier account may have been lost in the same batch. If guest A and
                    // then guest B were created on one connection and both are lost, A is not
                    // found either, and the connection ends up signed out instead of acting as a
                    // user that does not exist.
                    const bool stands = before.uid.empty() || !accounts().find(before.uid).is_null();
                    // Only if nothing has changed the identity since; a later sign-in or sign-out
                    // must not be undone.
                    if (call.session()->identity == identity) actAs(*call.session(), stands ? before : Identity());
                    call.failUnavailable();
                });
}

void Core::actAs(Session& session, Identity identity) {
    // An unchanged identity sees the same data, so its listeners need no costly review.
    if (session.identity == identity) return;
    session.identity = std::move(identity);
    // After the identity is set, because the review reads it from the session to work out what
    // each listener may see now.
    instanceOf(session).listeners().review(session.id);
}

}  // namespace qorva::server
