/*
 * Plays the sign-in providers of a simulated world and a person's visit to them.
 * simulatedProviders() names the issuers and the client id, publishedKeys() gives out the public
 * half of the signing key, and visit() ends in a token signed with the private half. Issuer,
 * client id, key id and key therefore have to stay the same across the three.
 */
#include "harness/browser.h"

#include <openssl/core_names.h>
#include <openssl/pem.h>

#include <QCryptographicHash>
#include <jwt/jwt.hpp>

#include "server/providers/openssl.h"
#include "tree/json_text.h"

namespace qorva::sim {
namespace {

constexpr const char* kClientId = "qorva";
constexpr const char* kKeyId = "simulated";
// The credential carries this as it is and the token carries its SHA-256 in hex, so the two can be
// matched.
constexpr const char* kNonce = "simulated-nonce";

std::string issuerOf(cloud::Provider provider) {
    return "https://" + std::string(cloud::providerName(provider)) + ".example";
}

std::string base64Url(const std::string& bytes) {
    constexpr auto kOptions = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
    return QByteArray::fromStdString(bytes).toBase64(kOptions).toStdString();
}

EVP_PKEY* signingKey() {
    // Made on the first call and kept for the whole process, so publishing and signing use the
    // same key. The static owns it; callers must not free it.
    static const server::Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_RSA_gen(2048));
    return key.get();
}

std::string keyNumber(const char* name) {
    BIGNUM* found = nullptr;
    // Given a null pointer, OpenSSL allocates the number and leaves it to the caller to free,
    // hence the owner right below. The bytes come out with the highest first and no leading zeros,
    // as a JWK needs them: 65537 is 01 00 01, written "AQAB".
    EVP_PKEY_get_bn_param(signingKey(), name, &found);
    const server::Owned<BIGNUM, BN_free> number(found);
    std::string bytes(BN_num_bytes(found), '\0');
    BN_bn2bin(found, reinterpret_cast<unsigned char*>(bytes.data()));
    return base64Url(bytes);
}

}  // namespace

std::vector<server::Provider> simulatedProviders() {
    std::vector<server::Provider> providers;
    providers.reserve(std::size(cloud::kProviders));
    for (const cloud::Provider each : cloud::kProviders) {
        providers.push_back({std::string(providerName(each)), issuerOf(each), issuerOf(each) + "/keys", {kClientId}});
    }
    return providers;
}

std::string publishedKeys() {
    const tree::Object key{{"kty", "RSA"},
                           {"kid", kKeyId},
                           {"n", keyNumber(OSSL_PKEY_PARAM_RSA_N)},
                           {"e", keyNumber(OSSL_PKEY_PARAM_RSA_E)}};
    return tree::serialise(tree::Object{{"keys", boost::json::array{key}}});
}

std::string signIdentityToken(const boost::json::object& claims) {
    const server::OwnedBio pem(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(pem.get(), signingKey(), nullptr, nullptr, 0, nullptr, nullptr);
    // The signature covers exactly this text, so the same string is signed and sent, not
    // serialised a second time.
    const std::string text = base64Url(tree::serialise(tree::Object{{"alg", "RS256"}, {"kid", kKeyId}})) + "." +
                             base64Url(tree::serialise(claims));
    return text + "." + base64Url(jwt::PEMSign<jwt::algo::RS256>::sign(server::contentOf(*pem), text).first);
}

Subscription Browser::visit(cloud::Provider provider, cloud::Callback<cloud::Credential> done) {
    const TaskHandle visit = scope_.invoke("visit", 0.5, [this, provider, done = std::move(done)] {
        // `conduct` is read when the half second is over, not when the visit starts.
        // ClosesTheWindow matches neither line, so `done` is then not called at all.
        if (conduct == Conduct::Consents) done(credential(provider));
        if (conduct == Conduct::Refuses) done(cloud::Error{cloud::ErrorCode::Cancelled, "sign-in was cancelled"});
    });
    return Subscription([visit] { visit.stop(); });
}

cloud::Credential Browser::credential(cloud::Provider provider) const {
    return {provider, signIdentityToken(claims(provider)), kNonce};
}

boost::json::object Browser::claims(cloud::Provider provider) const {
    return {{"iss", issuerOf(provider)},
            {"aud", kClientId},
            {"exp", scope_.clock().unixMillis() / 1000 + 600},
            {"nonce", QCryptographicHash::hash(kNonce, QCryptographicHash::Sha256).toHex().toStdString()},
            {"sub", person.id},
            {"name", person.name},
            {"email", person.email},
            {"email_verified", true}};
}

}  // namespace qorva::sim
