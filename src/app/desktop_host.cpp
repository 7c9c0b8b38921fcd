/*
 * Answers the game's requests to the world outside through Qt: HTTP fetches, the clipboard, links,
 * screenshots and quitting. In the other direction, signals of the window, the input method and
 * the application become the host's own events, once setWindow() has connected them. Before that,
 * a screenshot is a null image and no keyboard height is reported. Each fetch is tied to the
 * Subscription it returns, and dropping that cancels it.
 */
#include "app/desktop_host.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QScreen>
#include <cmath>

#include "platform/engine/vec2.h"

namespace qorva {
namespace {

// A server that accepts and never answers must not pile up requests for ever.
constexpr int kSilenceLimitMillis = 30'000;

}  // namespace

DesktopHost::DesktopHost(const Settings& settings) : serverIsLocal_(settings.serverIsLocal()) {}

void DesktopHost::setWindow(QQuickWindow& window) {
    window_ = &window;
    QObject::connect(&window, &QWindow::windowStateChanged, &connections_,
                     [this, minimised = false](Qt::WindowState state) mutable {
                         if (std::exchange(minimised, state == Qt::WindowMinimized) != minimised)
                             paused.emit(minimised);
                     });
    QInputMethod* keyboard = QGuiApplication::inputMethod();
    QObject::connect(keyboard, &QInputMethod::keyboardRectangleChanged, &connections_, [this, keyboard] {
        if (!window_) return;
        setKeyboardHeightRatio(keyboard->keyboardRectangle().height() / window_->height());
        reportKeyboardHeight();
    });
    // A physical keyboard covers nothing, and says so as soon as a field takes it.
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, &connections_, [this](QObject* focus) {
        if (focus && focus->inherits("QQuickTextInput")) reportKeyboardHeight();
    });
}

// Converts the keyboard's height from window pixels to units of the reference screen. In a window
// twice as large as the reference on both sides, zoom is 2 and a keyboard 600 high is reported as
// "300".
void DesktopHost::reportKeyboardHeight() {
    // A window without height would make zoom 0, and the division below meaningless.
    if (!window_ || window_->height() <= 0) return;
    // The scene is the reference screen, grown on one side to fit the window.
    const double zoom = std::min(window_->width() / kReferenceScreen.x, window_->height() / kReferenceScreen.y);
    const double height = QGuiApplication::inputMethod()->keyboardRectangle().height();
    keyboardHeightReported.emit(std::to_string(std::lround(height / zoom)));
}

Subscription DesktopHost::fetch(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    // Made with the first fetch and kept, so that later ones can reuse its connections.
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest wire(QUrl(QString::fromStdString(request.url)));
    wire.setTransferTimeout(kSilenceLimitMillis);
    QNetworkReply* reply = network_->get(wire);
    // Nothing is read before the reply has finished, so the bytes available are all that have
    // arrived. With a limit of 1000, an answer of 1000 bytes passes and one of 1001 does not.
    const auto tooLong = [reply, limit = qint64(request.maxBytes)] { return reply->bytesAvailable() > limit; };
    // Stops an oversized answer while it is still arriving. abort() makes the reply finish with an
    // error, so `done` still runs, with Qt's error text; the text below serves a surplus first
    // noticed at the end.
    QObject::connect(reply, &QNetworkReply::readyRead, [reply, tooLong] {
        if (tooLong()) reply->abort();
    });
    const auto answer = QObject::connect(reply, &QNetworkReply::finished, [reply, tooLong, done = std::move(done)] {
        // Qt counts a status such as 404 as an error too, so the body of such an answer is not
        // passed on.
        if (reply->error() != QNetworkReply::NoError) return done({.error = reply->errorString().toStdString()});
        done(tooLong() ? HttpResponse{.error = "the answer is too long"} : HttpResponse{.body = reply->readAll()});
    });
    // Disconnects before aborting, because abort() emits finished at once and would call `done`
    // for a request the caller has given up. The QPointer is null if the network manager, as the
    // reply's parent, has already deleted it.
    return Subscription([reply = QPointer(reply), answer] {
        QObject::disconnect(answer);
        if (!reply) return;
        reply->abort();
        reply->deleteLater();
    });
}

bool DesktopHost::networkReachable() const {
    // A local server needs no outward link. Otherwise one running interface with an address is
    // enough, loopback aside; that says nothing about whether the server answers.
    return serverIsLocal_ || std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const auto& link) {
               return link.flags().testFlag(QNetworkInterface::IsRunning) &&
                      !link.flags().testFlag(QNetworkInterface::IsLoopBack) && !link.addressEntries().isEmpty();
           });
}

std::string DesktopHost::clipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopHost::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void DesktopHost::share(const Share& share) {
    if (share.picture.empty()) {
        setClipboardText(share.text);
    } else {
        const QImage picture(QString::fromStdString(share.picture));
        // Checked before the clipboard is touched: a picture that cannot be read leaves the old
        // contents in place and emits no sharedToClipboard.
        if (picture.isNull()) {
            if (share.done) share.done(ShareResult::NotShared, "");
            return;
        }
        QGuiApplication::clipboard()->setImage(picture);
    }
    sharedToClipboard.emit(share);
    // The desktop has no sheet: the share is on the clipboard, and no app was chosen.
    if (share.done) share.done(ShareResult::Shared, "");
}

bool DesktopHost::openUrl(const std::string& url) {
    // A phone app's own scheme would be "opened" without an error and lead nowhere.
    const QUrl link(QString::fromStdString(url));
    // Other schemes are answered with false, without asking the desktop. QUrl puts the scheme in
    // lower case, so "HTTPS" passes as well.
    return QStringList{"http", "https", "mailto"}.contains(link.scheme()) && QDesktopServices::openUrl(link);
}

QImage DesktopHost::captureScreen() {
    return window_ ? window_->grabWindow() : QImage();
}

void DesktopHost::quit() {
    QGuiApplication::quit();
}

}  // namespace qorva
