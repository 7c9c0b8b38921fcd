/*
 * Wraps a QWebSocket as the Socket that a connection dials, and runs provider sign-ins through
 * BrowserSignIn. Both hand their lifetime to the caller: destroying the returned socket or
 * Subscription is how a connection or a sign-in is given up.
 */
#include "platform/cloud/desktop/desktop_backend.h"

#include <QRandomGenerator>
#include <QWebSocket>
#include <utility>

#include "platform/cloud/desktop/browser_sign_in.h"
#include "platform/cloud/errors.h"

namespace qorva::cloud {
namespace {

// Far above any answer that the server gives.
constexpr quint64 kMaxIncomingBytes = 32 << 20;

// QWebSocket turns TCP_NODELAY on by itself, so a move never waits for the message before it.
class WebSocket : public Socket {
public:
    WebSocket(const QUrl& url, const Events& events) {
        socket_.setMaxAllowedIncomingMessageSize(kMaxIncomingBytes);
        QObject::connect(&socket_, &QWebSocket::connected, events.opened);
        QObject::connect(&socket_, &QWebSocket::textMessageReceived,
                         [received = events.received](const QString& text) { received(text.toStdString()); });
        QObject::connect(&socket_, &QWebSocket::disconnected, events.closed);
        // A failed dial never connects, so the error has to count as closing too. One loss may
        // raise both signals, so the receiver of closed must bear a second call.
        QObject::connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         [this, closed = events.closed] {
                             kLog.info("socket: ", socket_.errorString().toStdString());
                             closed();
                         });
        // Opened last, when all handlers are in place.
        socket_.open(url);
    }

    // The order matters. Cutting the signals first keeps abort from calling closed on an owner
    // that is letting go; flush then writes out what it can of the messages already sent, which
    // abort would discard.
    ~WebSocket() override {
        socket_.disconnect();
        socket_.flush();
        socket_.abort();
    }

    void send(const std::string& message) override { socket_.sendTextMessage(QString::fromStdString(message)); }

private:
    QWebSocket socket_;
};

}  // namespace

DesktopBackend::DesktopBackend(Settings settings, OpenBrowser openBrowser)
    : settings_(std::move(settings)), openBrowser_(std::move(openBrowser)) {}

std::unique_ptr<Socket> DesktopBackend::connect(const std::string& url, Socket::Events events) {
    return std::make_unique<WebSocket>(QUrl::fromEncoded(QByteArray::fromStdString(url)), events);
}

std::uint64_t DesktopBackend::randomBits() {
    return QRandomGenerator::system()->generate64();
}

bool DesktopBackend::offers(Provider provider) const {
    return ProviderSettings(settings_, provider).isComplete();
}

// The closure keeps the attempt alive, so dropping the Subscription closes its port and done is
// not called afterwards. If no browser opens, done has already run by the time this returns.
Subscription DesktopBackend::requestCredential(Provider provider, Callback<Credential> done) {
    auto attempt = std::make_shared<BrowserSignIn>(ProviderSettings(settings_, provider), std::move(done));
    attempt->start(openBrowser_);
    return Subscription([attempt] {});
}

}  // namespace qorva::cloud
