/*
 * Implements the device's Host on a desktop. It is built before there is a window, and gets one
 * through setWindow() later.
 */
#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QQuickWindow>

#include "platform/device/host.h"
#include "platform/device/settings.h"

namespace qorva {

// A desktop as the world outside the device.
class DesktopHost : public Host {
public:
    explicit DesktopHost(const Settings& settings);

    void setWindow(QQuickWindow& window);

    Subscription fetch(const HttpRequest& request, std::function<void(HttpResponse)> done) override;
    bool networkReachable() const override;
    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;
    void share(const Share& share) override;
    bool openUrl(const std::string& url) override;
    QImage captureScreen() override;
    void quit() override;

private:
    void reportKeyboardHeight();

    // Read once, at construction.
    bool serverIsLocal_;
    // Not owned; it turns null when the window is destroyed, so the host may outlive it.
    QPointer<QQuickWindow> window_;
    std::unique_ptr<QNetworkAccessManager> network_;
    // The context of the connections made in setWindow(), which end with it. Declared last, it is
    // destroyed first, before the members their handlers use.
    QObject connections_;
};

}  // namespace qorva
