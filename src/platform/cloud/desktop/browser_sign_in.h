// One sign-in at an OpenID Connect provider, the way RFC 8252 has native apps do it: the user consents in the system
// browser, the provider sends the browser back to a port on this machine with a code, and the code, with the PKCE
// verifier that only we know, buys an identity token. Whether that token is good is for our server to say.
#pragma once

#include <QNetworkAccessManager>
#include <QOAuthHttpServerReplyHandler>
#include <QString>
#include <QUrl>

#include "platform/cloud/desktop/desktop_backend.h"

namespace qorva::cloud {

// The "PROVIDER.…" lines of the settings.
struct ProviderSettings {
    ProviderSettings(const Settings& settings, Provider provider);
    bool isComplete() const;

    Provider provider;
    QString clientId;
    QString clientSecret;
    QString scope;
    QString relay;
    QUrl authorizationEndpoint;
    QUrl tokenEndpoint;
};

class BrowserSignIn {
public:
    BrowserSignIn(ProviderSettings settings, Callback<Credential> done);

    void start(const OpenBrowser& openBrowser);

private:
    QString redirectAddress() const;
    QUrl consentPage() const;
    void onRedirect(const QVariantMap& fields);
    void redeem(const QString& code);
    void onTokens(QNetworkReply& reply) const;

    ProviderSettings settings_;
    Callback<Credential> done_;
    QOAuthHttpServerReplyHandler loopback_;
    QString state_;
    QString verifier_;
    QString nonce_;
    QNetworkAccessManager network_;
    QObject connections_;
};

}  // namespace qorva::cloud
