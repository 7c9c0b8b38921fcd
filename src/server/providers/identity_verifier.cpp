/*
 * Answers each credential with an identity or a refusal, using the keys held for each provider.
 * verify() judges at once if it can; otherwise it queues the judging, and one fetch serves all
 * that wait for that provider. A `waiting` list that is not empty is the sign that a fetch is
 * under way.
 */
#include "server/providers/identity_verifier.h"

#include <utility>

namespace qorva::server {
namespace {

// A key that its provider has withdrawn is believed for this long at most.
constexpr std::int64_t kKeyLifeMillis = 60 * 60 * 1000;
// Tokens with made-up key ids must not make us hammer the provider.
constexpr std::int64_t kFetchPauseMillis = 10 * 1000;
// Beyond this many, a token is judged at once with the keys at hand.
constexpr std::size_t kMaxWaiting = 1000;

}  // namespace

IdentityVerifier::IdentityVerifier(const std::vector<Provider>& providers, FetchPage fetch) : fetch_(std::move(fetch)) {
    for (const Provider& provider : providers) {
        if (!provider.clientIds.empty()) sources_.emplace(provider.name, Source{provider});
    }
}

bool IdentityVerifier::Source::isFresh(std::int64_t now) const {
    return fetchedAt && now - *fetchedAt < kKeyLifeMillis;
}

void IdentityVerifier::verify(const std::string& provider, std::string_view credential, std::string nonce,
                              std::int64_t now, Done done) {
    const auto found = sources_.find(provider);
    if (found == sources_.end()) return done(Refusal{Error::ProviderNotConfigured, "this provider is not set up"});
    auto token = IdentityToken::parse(credential);
    if (!token) return done(Refusal{Error::InvalidCredential, "not an identity token signed with RS256"});

    Source& source = found->second;
    const bool hasKey = source.isFresh(now) && source.keys.contains(token->keyId());
    const bool fetching = !source.waiting.empty();
    const bool mayFetch = !source.triedAt || now - *source.triedAt >= kFetchPauseMillis;
    // Waiting is pointless if the key is here or no fetch may start. A token with an unknown key
    // id, 4 seconds after the last try, is judged with the keys held; after 10 seconds it sets off
    // a fetch.
    if (hasKey || !(fetching || mayFetch) || source.waiting.size() >= kMaxWaiting) {
        return done(judge(source, *token, nonce, now));
    }
    // The reference stays valid because map nodes do not move and only the constructor adds
    // sources. The parsed token is moved in, as `credential` is only a view.
    source.waiting.emplace_back([&source, token = std::move(*token), nonce = std::move(nonce), now,
                                 done = std::move(done)] { done(judge(source, token, nonce, now)); });
    // Comes after queueing, since the callback resumes only what is already waiting, and might run
    // at once.
    if (!fetching) refresh(source, now);
}

IdentityVerifier::Verdict IdentityVerifier::judge(const Source& source, const IdentityToken& token,
                                                  std::string_view nonce, std::int64_t now) {
    if (!source.isFresh(now)) return Refusal{Error::Unavailable, "the provider's keys cannot be fetched"};
    const auto key = source.keys.find(token.keyId());
    // The signature comes before the claims, so that no claim is weighed until the provider is
    // known to have signed it.
    if (key == source.keys.end() || !token.isSignedWith(key->second)) {
        return Refusal{Error::InvalidCredential, "the provider did not sign this token"};
    }
    if (const auto objection = token.objection(source.provider, nonce, now); !objection.empty()) {
        return Refusal{Error::InvalidCredential, std::string(objection)};
    }
    return token.identity(source.provider);
}

void IdentityVerifier::refresh(Source& source, std::int64_t now) {
    // Set before the outcome is known, so that failed fetches count towards the pause too.
    source.triedAt = now;
    fetch_(source.provider.keysUrl, [&source, now](const std::optional<std::string>& page) {
        // A failed fetch leaves the earlier keys and their age alone, and they serve until their
        // hour is up.
        if (SigningKeys keys = parseKeySet(page.value_or("")); !keys.empty()) {
            source.keys = std::move(keys);
            source.fetchedAt = now;
        }
        // The list is emptied before anything resumes, so a callback may call verify() again
        // without changing the list being walked.
        for (const auto& resume : std::exchange(source.waiting, {})) resume();
    });
}

}  // namespace qorva::server
