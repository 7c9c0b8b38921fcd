/*
 * Turns a provider's published key set into PEM keys, and reads and checks identity tokens.
 * parse() looks only at a token's form, so a caller must have both isSignedWith() and objection()
 * pass before it relies on identity(). Fields that hold no text read as empty, which the checks of
 * issuer and subject then turn down.
 */
#include "server/providers/identity_token.h"

#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>

#include <algorithm>
#include <boost/algorithm/string/case_conv.hpp>
#include <jwt/jwt.hpp>

#include "server/providers/openssl.h"
#include "tree/json_text.h"

namespace qorva::server {
namespace {

constexpr std::size_t kMaxTokenBytes = 16 * 1024;
constexpr std::size_t kMaxSubjectBytes = 255;
// How far the provider's clock and ours may differ.
constexpr double kLeewaySeconds = 60;

std::string textOf(const tree::Value& map, std::string_view key) {
    return tree::asText(tree::child(map, key)).value_or("");
}

// The library's decoder must not be given anything else.
bool isBase64Url(std::string_view text) {
    // The test for ASCII keeps the locale from letting in other letters, and the unsigned type
    // keeps isalnum() within the range it is defined for.
    const auto isDigit = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '-' || c == '_'); };
    // Four characters carry three bytes, and one left over carries only 6 bits, less than a byte.
    // So lengths 6 and 7 can be right, but 5 cannot.
    return !text.empty() && text.size() % 4 != 1 && std::ranges::all_of(text, isDigit);
}

std::string decoded(std::string_view text) {
    return isBase64Url(text) ? jwt::base64_uri_decode(text.data(), text.size()) : "";
}

// Reads the bytes as one big-endian number, the form in which a key set gives modulus and
// exponent.
Owned<BIGNUM, BN_free> numberOf(const std::string& bytes) {
    return Owned<BIGNUM, BN_free>(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr));
}

// Empty when the two numbers make no key.
std::string rsaKeyInPem(const std::string& modulus, const std::string& exponent) {
    if (modulus.empty() || exponent.empty()) return {};
    const auto n = numberOf(modulus);
    const auto e = numberOf(exponent);
    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    // The builder keeps only pointers to the numbers until OSSL_PARAM_BLD_to_param(), so `n` and
    // `e` must live until then.
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get());
    const Owned<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));

    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    // Stays null when the parameters give no key, which the check before writing the PEM turns
    // into an empty result.
    EVP_PKEY* made = nullptr;
    EVP_PKEY_fromdata_init(context.get());
    EVP_PKEY_fromdata(context.get(), &made, EVP_PKEY_PUBLIC_KEY, parameters.get());
    const Owned<EVP_PKEY, EVP_PKEY_free> key(made);

    const OwnedBio pem(BIO_new(BIO_s_mem()));
    if (!key || PEM_write_bio_PUBKEY(pem.get(), key.get()) != 1) return {};
    return contentOf(*pem);
}

}  // namespace

SigningKeys parseKeySet(std::string_view text) {
    const tree::Value set = tree::parse(text).value_or(nullptr);
    SigningKeys keys;
    for (const tree::Child& entry : tree::children(tree::child(set, "keys"))) {
        const tree::Value& key = *entry.value;
        // A key that does not state its use is taken; only one marked for encryption is passed
        // over.
        if (textOf(key, "kty") != "RSA" || textOf(key, "use") == "enc") continue;
        std::string pem = rsaKeyInPem(decoded(textOf(key, "n")), decoded(textOf(key, "e")));
        // emplace() keeps the first of several keys with the same id.
        if (!pem.empty()) keys.emplace(textOf(key, "kid"), std::move(pem));
    }
    return keys;
}

std::optional<IdentityToken> IdentityToken::parse(std::string_view text) {
    // Two dots mean three parts: header, claims and signature. The size is checked before anything
    // is decoded.
    if (text.size() > kMaxTokenBytes || std::ranges::count(text, '.') != 2) return std::nullopt;
    const std::size_t first = text.find('.');
    const std::size_t last = text.rfind('.');
    const tree::Value header = tree::parse(decoded(text.substr(0, first))).value_or(nullptr);

    IdentityToken token;
    // The signature covers the encoded text, so this is kept as it came. For "aa.bb.cc" the dots
    // are at 2 and 5: the signed part is "aa.bb", the claims "bb" and the signature "cc".
    token.signedPart_ = text.substr(0, last);
    token.signature_ = text.substr(last + 1);
    token.keyId_ = textOf(header, "kid");
    token.claims_ = tree::parse(decoded(text.substr(first + 1, last - first - 1))).value_or(nullptr);
    // Pins the algorithm, so that a token cannot choose a weaker one or none. The signature is
    // checked here because isSignedWith() hands it to the decoder.
    if (textOf(header, "alg") != "RS256" || !isBase64Url(token.signature_)) return std::nullopt;
    return token;
}

bool IdentityToken::isSignedWith(const std::string& key) const {
    return jwt::PEMSign<jwt::algo::RS256>::verify(key, signedPart_, signature_).first;
}

std::string_view IdentityToken::objection(const Provider& provider, std::string_view nonce, std::int64_t now) const {
    // `now` is in milliseconds, while the token's times are in seconds.
    const double seconds = static_cast<double>(now) / 1000;
    const auto timeOf = [&](std::string_view name) { return tree::asNumber(tree::child(claims_, name)).value_or(0); };
    // Google writes its name with or without the scheme.
    if (claim("iss") != provider.issuer && "https://" + claim("iss") != provider.issuer)
        return "another issuer's token";
    if (!isFor(provider)) return "another app's token";
    // With an "exp" of 1000 the token is refused from second 1060 on; with an "nbf" of 1000 it is
    // taken from 940 on. A missing time reads as 0, so a token without "exp" has expired, and one
    // without "nbf" is already valid.
    if (timeOf("exp") + kLeewaySeconds <= seconds) return "the token has expired";
    if (timeOf("nbf") - kLeewaySeconds > seconds) return "the token is not valid yet";
    // The comparison works both ways: a token with a nonce is also refused when the caller gives
    // none.
    if (claim("nonce") != (nonce.empty() ? "" : sha256InHex(nonce))) return "the nonce does not match";
    if (claim("sub").empty() || claim("sub").size() > kMaxSubjectBytes) return "the token names nobody";
    return {};
}

ProviderIdentity IdentityToken::identity(const Provider& provider) const {
    // Facebook has no such claim: it gives out only addresses that it has confirmed.
    const bool verified = tree::asBool(tree::child(claims_, "email_verified")).value_or(provider.name == "facebook");
    // An address that is not verified is left out. The classic locale makes lowering its case
    // independent of the system's settings.
    return {.provider = provider.name,
            .uid = claim("sub"),
            .name = claim("name"),
            .picture = claim("picture"),
            .email = verified ? boost::algorithm::to_lower_copy(claim("email"), std::locale::classic()) : ""};
}

std::string IdentityToken::claim(std::string_view name) const {
    return textOf(claims_, name);
}

// The audience may be one text or a list. Every entry of a list must be one of our client ids, and
// an empty list is refused separately, because all_of() is true for it.
bool IdentityToken::isFor(const Provider& provider) const {
    const auto isOurs = [&](const tree::Value& audience) {
        return std::ranges::count(provider.clientIds, tree::asText(audience)) > 0;
    };
    const tree::Value& audience = tree::child(claims_, "aud");
    const auto* list = audience.if_array();
    return list ? !list->empty() && std::ranges::all_of(*list, isOurs) : isOurs(audience);
}

}  // namespace qorva::server
