/*
 * Runs one authorization code exchange from consent page to identity token. The constructor opens
 * a loopback port and draws three secrets; start shows the consent page; onRedirect accepts the
 * first callback with the right state and either reports the refusal or has redeem post the code;
 * onTokens turns the reply into a Credential or an Error. The state, verifier and nonce stay the
 * same throughout, because later steps must match what the consent page announced. The object must
 * live until done_ is called, since destroying it ends the attempt silently.
 */
#include "platform/cloud/desktop/browser_sign_in.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <array>
#include <utility>
#include <vector>

#include "platform/cloud/snapshot.h"
#include "tree/json_text.h"

namespace qorva::cloud {
namespace {

constexpr auto kUrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// Eight 32-bit words from the system's generator make 32 bytes, which come out as 43 characters
// without padding, the least that PKCE allows for a verifier.
QString newSecret() {
    std::array<quint32, 8> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    return QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toBase64(kUrlSafe);
}

QByteArray sha256(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

// Leaves out fields with an empty value, so an unset scope or client secret is not sent at all: a
// = "x y" with b empty gives "a=x%20y". Only values are encoded; names must already be plain.
QByteArray formOf(const std::vector<std::pair<const char*, QString>>& fields) {
    QByteArrayList parts;
    for (const auto& [name, value] : fields) {
        if (!value.isEmpty()) parts.append(name + ("=" + QUrl::toPercentEncoding(value)));
    }
    return parts.join('&');
}

// Codes and tokens cross no network in the clear.
bool isSecure(const QUrl& url) {
    return url.scheme() == "https" || (url.scheme() == "http" && QHostAddress(url.host()).isLoopback());
}

// `name` is one of OAuth's error words.
Error refusal(const std::string& name) {
    if (name == "access_denied" || name == "user_cancelled_authorize") {
        return {ErrorCode::Cancelled, "sign-in was cancelled"};
    }
    // These two words blame the app's registration with the provider; the rest are put down to the
    // credential.
    const bool unknownApp = name == "invalid_client" || name == "unauthorized_client";
    return {unknownApp ? ErrorCode::AppNotAuthorized : ErrorCode::InvalidCredential, "the provider refused: " + name};
}

}  // namespace

ProviderSettings::ProviderSettings(const Settings& settings, Provider provider) : provider(provider) {
    const auto text = [&](const char* name) {
        return QString::fromStdString(settings.text(std::string(providerName(provider)) + "." + name));
    };
    clientId = text("client_id");
    clientSecret = text("client_secret");
    scope = text("scope");
    relay = text("relay");
    authorizationEndpoint = text("authorization_endpoint");
    tokenEndpoint = text("token_endpoint");
}

// The secret, scope and relay may be empty: formOf skips an empty field, and redirectAddress falls
// back to the loopback port.
bool ProviderSettings::isComplete() const {
    return !clientId.isEmpty() && isSecure(authorizationEndpoint) && isSecure(tokenEndpoint);
}

// Port 0 lets the system choose a free one. The state starts with that port, so loopback_ has to
// be declared, and thus initialised, before state_.
BrowserSignIn::BrowserSignIn(ProviderSettings settings, Callback<Credential> done)
    : settings_(std::move(settings)),
      done_(std::move(done)),
      // The bare enumerator would be taken for a port number, on every interface.
      loopback_(QHostAddress(QHostAddress::LocalHost), 0),
      // A relay reads from the state which port to send the browser on to.
      state_(QString::number(loopback_.port()) + "-" + newSecret()),
      verifier_(newSecret()),
      nonce_(newSecret()) {
    // Must agree with the path that redirectAddress builds.
    loopback_.setCallbackPath("signed-in");
    loopback_.setCallbackText(
        R"(<meta charset="utf-8"><h2 dir="rtl" align="center">يمكنك الآن إغلاق هذه الصفحة والعودة إلى اللعبة</h2>)");
    // connections_ is the context of the connections and the last member, so it is destroyed first
    // and no signal reaches this object while its other members go.
    QObject::connect(&loopback_, &QOAuthHttpServerReplyHandler::callbackReceived, &connections_,
                     [this](const QVariantMap& fields) { onRedirect(fields); });
}

// When the port could not be opened, no browser is tried. A failure calls done_ before start
// returns.
void BrowserSignIn::start(const OpenBrowser& openBrowser) {
    if (!loopback_.isListening() || !openBrowser(consentPage().toEncoded().toStdString())) {
        done_(Error{ErrorCode::ApiNotAvailable, "no browser can be opened"});
    }
}

// Reads the port back from the state, where "50123-abc" gives 50123; a dash inside the secret does
// no harm, as only the first section counts. redeem needs the same address again after loopback_
// has closed, because the provider compares the two.
QString BrowserSignIn::redirectAddress() const {
    if (!settings_.relay.isEmpty()) return settings_.relay;
    return QString("http://127.0.0.1:%1/signed-in").arg(state_.section('-', 0, 0));
}

// The provider sees only hashes of the verifier and the nonce. The verifier itself follows in
// redeem, and the plain nonce goes into the Credential, to be hashed and compared with the one in
// the token.
QUrl BrowserSignIn::consentPage() const {
    const QString ours = formOf({{"response_type", "code"},
                                 {"client_id", settings_.clientId},
                                 {"redirect_uri", redirectAddress()},
                                 {"scope", settings_.scope},
                                 {"state", state_},
                                 {"nonce", sha256(nonce_).toHex()},
                                 {"code_challenge", sha256(verifier_).toBase64(kUrlSafe)},
                                 {"code_challenge_method", "S256"}});
    QUrl page = settings_.authorizationEndpoint;
    // Keeps a query that the endpoint already has: "?a=1" becomes "?a=1&response_type=code" and so
    // on.
    page.setQuery(page.hasQuery() ? page.query(QUrl::FullyEncoded) + "&" + ours : ours);
    return page;
}

void BrowserSignIn::onRedirect(const QVariantMap& fields) {
    const auto field = [&](const char* name) { return QUrl::fromPercentEncoding(fields.value(name).toByteArray()); };
    // Any page or program can call a local port; only the provider knows the state.
    if (field("state") != state_ || !loopback_.isListening()) return;
    // From here on a repeated redirect with the same state stops at the check above, so the code
    // is redeemed only once.
    loopback_.close();
    if (fields.contains("error")) return done_(refusal(field("error").toStdString()));
    redeem(field("code"));
}

void BrowserSignIn::redeem(const QString& code) {
    QNetworkRequest request(settings_.tokenEndpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // A redirect is not followed, so the code, secret and verifier go to the configured endpoint
    // alone.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Qt's default limit aborts a stalled transfer. An aborted reply still emits finished, so
    // onTokens runs and done_ is called.
    request.setTransferTimeout();
    QNetworkReply* reply = network_.post(request, formOf({{"grant_type", "authorization_code"},
                                                          {"code", code},
                                                          {"redirect_uri", redirectAddress()},
                                                          {"client_id", settings_.clientId},
                                                          {"client_secret", settings_.clientSecret},
                                                          {"code_verifier", verifier_}}));
    QObject::connect(reply, &QNetworkReply::finished, &connections_, [this, reply] { onTokens(*reply); });
}

// The HTTP status is not consulted, because OAuth errors arrive as JSON with a 4xx status. A
// closed reply or a body that does not parse becomes null and ends in the last branch.
void BrowserSignIn::onTokens(QNetworkReply& reply) const {
    const std::string body = reply.isReadable() ? reply.readAll().toStdString() : "";
    const Snapshot answer("", tree::parse(body).value_or(nullptr));
    if (const std::string token = answer.child("id_token").text(); !token.empty()) {
        done_(Credential{settings_.provider, token, nonce_.toStdString()});
    } else if (answer.hasChild("error")) {
        done_(refusal(answer.child("error").text()));
    } else {
        done_(Error{ErrorCode::NetworkError, "the provider gave no identity token"});
    }
}

}  // namespace qorva::cloud
