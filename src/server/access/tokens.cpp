/*
 * Makes and checks tokens of three base64url parts joined by dots: header, claims and signature.
 * Issuing and verifying share one signing function, applied to the encoded text itself, so a
 * changed character in header or claims no longer matches. The sign-out count is only carried:
 * verifying hands it back without judging it.
 */
#include "server/access/tokens.h"

#include <openssl/crypto.h>

#include <jwt/jwt.hpp>

#include "tree/json_text.h"

namespace qorva::server {
namespace {

constexpr std::int64_t kUserSeconds = 365 * 24 * 3600;
constexpr std::int64_t kPrivilegedSeconds = 300;
constexpr const char* kSignOutsClaim = "signOuts";

std::string base64Url(std::string_view bytes) {
    std::string text = jwt::base64_encode(bytes.data(), bytes.size());
    // The URL form is made in place and is shorter where padding is dropped, so the string is cut
    // to the returned length.
    text.resize(jwt::base64_uri_encode(text.data(), text.size()));
    return text;
}

}  // namespace

std::string Tokens::issue(const Identity& identity, std::int64_t now, std::int64_t signOuts) const {
    // Milliseconds become seconds here: at 1,700,000,000,000 a privileged token gets 1,700,000,300
    // and a user's 1,731,536,000.
    tree::Object claims{{"exp", now / 1000 + (identity.privileged ? kPrivilegedSeconds : kUserSeconds)}};
    if (identity.privileged) {
        claims["privileged"] = true;
    } else {
        claims["sub"] = identity.uid;
    }
    // Tokens made before there was a sign-out have none, and read as 0.
    if (signOuts > 0) claims[kSignOutsClaim] = signOuts;
    const std::string content = base64Url(R"({"alg":"HS256","typ":"JWT"})") + '.' + base64Url(tree::serialise(claims));
    return content + '.' + signature(content);
}

// Not jwt::decode, which parses before it verifies and judges expiry by the wall clock. Here the token has no say in
// the algorithm, and nothing unsigned is parsed.
std::optional<TokenClaims> Tokens::verify(std::string_view token, std::int64_t now) const {
    const std::size_t lastDot = token.rfind('.');
    if (lastDot == std::string_view::npos) return std::nullopt;
    const std::string_view content = token.substr(0, lastDot);
    const std::string_view given = token.substr(lastDot + 1);
    const std::string due = signature(content);
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides. Its time does not tell where they differ.
    if (given.size() != due.size() || CRYPTO_memcmp(given.data(), due.data(), due.size()) != 0) return std::nullopt;

    const std::string_view payload = content.substr(content.find('.') + 1);
    const tree::Value claims = tree::parse(jwt::base64_uri_decode(payload.data(), payload.size())).value_or(nullptr);
    // Claims that don't parse become null, so they have no expiry, read as 0 and are refused here.
    // A token is already expired in the very second that it names.
    if (tree::asInteger(tree::child(claims, "exp")).value_or(0) <= now / 1000) return std::nullopt;
    return TokenClaims{
        .identity = {tree::asText(tree::child(claims, "sub")).value_or(""), tree::child(claims, "privileged") == true},
        .signOuts = tree::asInteger(tree::child(claims, kSignOutsClaim)).value_or(0)};
}

std::string Tokens::signature(std::string_view content) const {
    const auto [digest, error] = jwt::HMACSign<jwt::algo::HS256>::sign(secret_, {content.data(), content.size()});
    if (error) throw std::system_error(error);
    return base64Url(digest);
}

}  // namespace qorva::server
