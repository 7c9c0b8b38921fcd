/*
 * Serves sign-in through outside identity providers: it answers "signIn" and "link" requests and
 * forwards browsers that a provider sends to "/signed-in". Both requests pass through `verified`,
 * which resumes in a callback with the proven identity. The vault's claims map a hashed identity
 * or e-mail address to the uid of its account; sign-in looks an account up by the first and
 * refuses a clash on the second. `attach` writes the account and its claims together, after its
 * callers have checked them.
 */
#include "server/services/provider_sign_in.h"

#include <algorithm>
#include <regex>
#include <utility>

#include "server/providers/openssl.h"

namespace qorva::server {
namespace {

// What checking a signature costs, in bytes of a connection's share.
constexpr std::size_t kWorkToVerify = 64 << 10;

// Hashed, since neither a provider's id nor an address need be a valid key.
tree::Path identityClaim(const ProviderIdentity& identity) {
    // The provider is hashed too, so equal uids at two providers make two claims.
    return tree::Path("identities") / sha256InHex(identity.provider + " " + identity.uid);
}

tree::Path emailClaim(const ProviderIdentity& identity) {
    return tree::Path("emails") / sha256InHex(identity.email);
}

tree::Value orAbsent(const std::string& text) {
    return text.empty() ? tree::Value() : tree::Value(text);
}

// For providers that send the browser back only to a public address: sends it on to the app, which listens on the
// user's own machine at the port that its state begins with.
HttpReply relayToApp(std::string_view target) {
    constexpr std::size_t kMaxBytes = 4096;
    static const std::regex kState("[?&]state=([0-9]{1,5})-");
    const std::string query(target);
    // No space, line break or non-ASCII byte gets through, since the query is copied into the
    // reply's location as it came.
    const bool printable = std::ranges::all_of(query, [](char c) { return c > ' ' && c <= '~'; });
    std::smatch state;
    // A query of "?code=x&state=5123-ab" goes on to port 5123 with its whole text kept; without
    // the digits and the dash there is no redirect.
    if (!query.starts_with('?') || query.size() > kMaxBytes || !printable || !std::regex_search(query, state, kState)) {
        return {};
    }
    return {.status = 303, .body = "", .location = "http://127.0.0.1:" + state.str(1) + "/signed-in" + query};
}

}  // namespace

ProviderSignIn::ProviderSignIn(Core& core, const std::vector<Provider>& providers, FetchPage fetch)
    : core_(core), verifier_(providers, std::move(fetch)) {
    core.handleOnDefault("signIn", [this](const Call& call, tree::Value& request) {
        verified(call, request, [this, call](const ProviderIdentity& identity) { signIn(call, identity); });
    });
    core.handleOnDefault("link", [this](const Call& call, tree::Value& request) {
        // The uid is taken before verification starts, so that `link` can tell whether the session
        // has changed accounts by the time the verdict comes.
        const std::string uid = call.session()->identity.uid;
        verified(call, request, [this, call, uid](const ProviderIdentity& identity) { link(call, uid, identity); });
    });
    core.route("/signed-in", relayToApp);
}

void ProviderSignIn::verified(const Call& call, const tree::Value& request,
                              std::function<void(const ProviderIdentity&)> goOn) {
    // Charged before the verdict is known, so a failing credential costs as much as a good one.
    call.session()->otherWork += kWorkToVerify;
    auto onVerdict = [call, goOn = std::move(goOn)](const IdentityVerifier::Verdict& verdict) {
        // Once the session is gone the verdict is dropped, and no account is created or changed.
        if (!call.session()) return;
        call.attempt([&] {
            if (const auto* refusal = std::get_if<Refusal>(&verdict)) throw *refusal;
            goOn(std::get<ProviderIdentity>(verdict));
        });
    };
    verifier_.verify(requiredText(request, "provider"), requiredText(request, "credential"),
                     tree::asText(tree::child(request, "nonce")).value_or(""), core_.environment().now(),
                     std::move(onVerdict));
}

void ProviderSignIn::signIn(const Call& call, const ProviderIdentity& identity) {
    std::string uid = ownerOf(identityClaim(identity));
    if (uid.empty()) {
        // With `uid` still empty, any owner of the address is a refusal; checking before `create`
        // leaves no account behind when it throws.
        requireOwnEmail(uid, identity);
        uid = core_.accounts().create();
        attach(uid, identity);
    }
    core_.answerSignedIn(call, uid);
}

void ProviderSignIn::link(const Call& call, const std::string& uid, const ProviderIdentity& identity) {
    const tree::Value account = core_.accounts().find(uid);
    if (account.is_null() || call.session()->identity.uid != uid) {
        throw Refusal(Error::PermissionDenied, "sign in before linking");
    }
    // A link whose answer was lost comes again, and finds its work done.
    if (const std::string owner = ownerOf(identityClaim(identity)); owner != uid) {
        if (!owner.empty()) throw Refusal(Error::CredentialInUse, "the credential belongs to another account");
        // One identity per provider: an unclaimed second one from the same provider is refused,
        // not swapped in.
        for (const tree::Child& entry : tree::children(tree::child(account, "providers"))) {
            if (tree::asText(tree::child(*entry.value, "provider")) != identity.provider) continue;
            throw Refusal(Error::ProviderAlreadyLinked, "the account has another identity at this provider");
        }
        requireOwnEmail(uid, identity);
        attach(uid, identity);
    }
    core_.answerSignedIn(call, uid);
}

// An empty result means that nobody holds the claim.
std::string ProviderSignIn::ownerOf(const tree::Path& claim) const {
    return tree::asText(core_.vault().get(claim)).value_or("");
}

void ProviderSignIn::requireOwnEmail(const std::string& uid, const ProviderIdentity& identity) const {
    const std::string owner = ownerOf(emailClaim(identity));
    if (!owner.empty() && owner != uid) throw Refusal(Error::EmailInUse, "another account has this e-mail address");
}

// Overwrites both claims without looking, so callers must first make sure that no other account
// holds them.
void ProviderSignIn::attach(const std::string& uid, const ProviderIdentity& identity) {
    tree::Value account = core_.accounts().find(uid);
    // The count serves as the next index: entries 0 and 1 put the new one at 2. This needs
    // numbering without gaps, or an existing entry could be overwritten.
    const std::size_t position = tree::children(tree::child(account, "providers")).size();
    tree::setAt(account, tree::Path("providers") / std::to_string(position),
                tree::normalised(tree::Object{{"provider", identity.provider},
                                              {"uid", identity.uid},
                                              {"name", orAbsent(identity.name)},
                                              {"picture", orAbsent(identity.picture)}}));
    // The first address stays on the account; a later identity's address is still claimed below.
    if (tree::child(account, "email").is_null()) tree::setAt(account, "email", orAbsent(identity.email));

    core_.accounts().save(uid, std::move(account));
    core_.vault().set(identityClaim(identity), tree::Value(uid));
    // Identities without an address must not claim one, or they would all share a single claim and
    // block each other.
    if (!identity.email.empty()) core_.vault().set(emailClaim(identity), tree::Value(uid));
}

}  // namespace qorva::server
