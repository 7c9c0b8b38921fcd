/*
 * Checks which identity tokens the server's verifier accepts and how often it fetches the
 * providers' public keys. A simulated browser signs the tokens, and the verifier's fetches end in
 * the fixture, which holds each one back until a test answers it. `verify` only asks, while
 * `verdictOn` also answers a waiting fetch with the current `keys` and returns the first verdict.
 * Time stands still unless a test advances the clock, so expiry and the pauses between fetches are
 * exact.
 */
#include "server/providers/identity_verifier.h"

#include <gmock/gmock.h>

#include "harness/browser.h"

namespace qorva::server {
namespace {

constexpr auto kGoogle = cloud::Provider::Google;

class IdentityVerifierTest : public testing::Test {
protected:
    // Notes each verdict as the person's id or the error's name.
    void verify(const std::string& token, const std::string& provider = "google") {
        // The nonce expected is that of `good`, whichever token is passed.
        verifier.verify(provider, token, good.nonce, clock.unixMillis(), [this](const auto& verdict) {
            const auto* refusal = std::get_if<Refusal>(&verdict);
            verdicts.emplace_back(refusal ? tree::wire::nameOf(refusal->error) : std::get<0>(verdict).uid);
        });
    }

    std::string verdictOn(const std::string& token, const std::string& provider = "google") {
        verify(token, provider);
        // There is a fetch to answer only if the verifier wanted keys; otherwise the verdict has
        // already come. Emptying `fetching` first lets the next call tell the two cases apart.
        // Without any verdict, `at` throws and the test fails.
        if (fetching) std::exchange(fetching, nullptr)(keys);
        return std::exchange(verdicts, {}).at(0);
    }

    // The token is signed properly after the change, so the altered claim is the only thing that
    // can decide its verdict.
    std::string tokenWith(const std::string& claim, const tree::Value& value) {
        auto claims = browser.claims(kGoogle);
        claims[claim] = value;
        return sim::signIdentityToken(claims);
    }

    Clock clock{1'800'000'000'000};
    sim::Browser browser{clock};
    const cloud::Credential good = browser.credential(kGoogle);
    // An empty optional handed to a fetch stands for one that failed.
    std::optional<std::string> keys = sim::publishedKeys();
    std::function<void(std::optional<std::string>)> fetching;
    int fetches = 0;
    IdentityVerifier verifier{sim::simulatedProviders(), [this](const std::string&, auto done) {
                                  ++fetches;
                                  fetching = done;
                              }};
    std::vector<std::string> verdicts;
};

TEST_F(IdentityVerifierTest, BelievesOnlyWhatTheProviderSignedForUsAndForNow) {
    const std::string& token = good.idToken;
    EXPECT_EQ(verdictOn(token), "1001");
    // The audience may be a list, provided that it names this app.
    EXPECT_EQ(verdictOn(tokenWith("aud", boost::json::array{"qorva"})), "1001");
    EXPECT_EQ(verdictOn(token, "apple"), "invalid-credential");
    EXPECT_EQ(verdictOn(token, "other"), "provider-not-configured");

    const std::string other = tokenWith("sub", "somebody else");
    // From the first dot up to the last, so "h.p.s" gives ".p". The leading dot lets it be
    // appended directly to another header.
    const std::string claims = token.substr(token.find('.'), token.rfind('.') - token.find('.'));
    // Each entry spoils one thing. The two times lie 120 seconds on the wrong side of now, so any
    // allowance for clocks that differ must be smaller than that.
    const std::pair<const char*, std::string> forged[] = {
        {"issuer", tokenWith("iss", "https://evil.example")},
        {"audience", tokenWith("aud", "another-app")},
        {"no audience", tokenWith("aud", boost::json::array{})},
        {"expired", tokenWith("exp", clock.unixMillis() / 1000 - 120)},
        {"everlasting", tokenWith("exp", nullptr)},
        {"early", tokenWith("nbf", clock.unixMillis() / 1000 + 120)},
        {"nonce", tokenWith("nonce", "0000")},
        {"no subject", tokenWith("sub", "")},
        {"borrowed signature", other.substr(0, other.rfind('.')) + token.substr(token.rfind('.'))},
        {"no signature", token.substr(0, token.rfind('.') + 1)},
        {"alg none", "eyJhbGciOiJub25lIn0" + claims + ".AAAA"},
        {"rubbish", "\xff\xfe.\x80.=!"},
        {"empty", ""},
    };
    for (const auto& [what, text] : forged) EXPECT_EQ(verdictOn(text), "invalid-credential") << what;
}

TEST_F(IdentityVerifierTest, FetchesKeysSparinglyAndFollowsTheirChanges) {
    verify(good.idToken);
    // Joins the fetch that the first call started: the single failure below answers both.
    verify(good.idToken);
    std::exchange(fetching, nullptr)(std::nullopt);
    EXPECT_THAT(std::exchange(verdicts, {}), testing::ElementsAre("unavailable", "unavailable"));
    // No time has passed since the failure, so the verifier refuses at once without trying again,
    // and the count stays at 1.
    EXPECT_EQ(verdictOn(good.idToken), "unavailable");
    EXPECT_EQ(fetches, 1);

    const std::string current = *keys;
    // Renames the key in the published document, so the key that signed the token is no longer
    // found there.
    const std::string older = std::string(current).replace(current.find("simulated"), 9, "older");
    clock.advance(20);
    keys = older;
    EXPECT_EQ(verdictOn(good.idToken), "invalid-credential");
    clock.advance(20);
    keys = current;
    EXPECT_EQ(verdictOn(good.idToken), "1001");
    clock.advance(20);
    EXPECT_EQ(verdictOn(good.idToken), "1001");
    // The failed fetch and one after each change of `keys`. The last verdict needed none, because
    // the key was known by then.
    EXPECT_EQ(fetches, 3);

    clock.advance(2 * 3600);
    // Knowing the key from before must not be enough two hours later, when the published document
    // no longer contains it.
    keys = older;
    EXPECT_EQ(verdictOn(browser.credential(kGoogle).idToken), "invalid-credential") << "a withdrawn key";
}

}  // namespace
}  // namespace qorva::server
