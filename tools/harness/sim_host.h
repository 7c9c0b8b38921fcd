#pragma once

#include <map>
#include <vector>

#include "platform/device/host.h"

namespace qorva::sim {

// The world outside a simulated device. Tests set what it answers and read what the app did.
class SimHost : public Host {
public:
    struct Page {
        HttpResponse response;
        double delay = 0.05;
    };

    explicit SimHost(Clock& clock) : scope_(clock) {}

    // An address that is not in `pages` is not found.
    Subscription fetch(const HttpRequest& request, std::function<void(HttpResponse)> done) override;
    bool networkReachable() const override { return reachable; }
    std::string clipboardText() const override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void share(const Share& share) override;
    bool openUrl(const std::string& url) override;
    QImage captureScreen() override;
    void quit() override { quitRequested = true; }

    std::map<std::string, Page> pages;
    bool reachable = true;
    std::string clipboard;
    std::vector<Share> shares;
    // What the share sheet answers, at once.
    ShareResult shareResult = ShareResult::Shared;
    std::string sharedWith = "Messages";
    std::vector<std::string> openedUrls;
    int requests = 0;
    bool quitRequested = false;

private:
    Scope scope_;
};

}  // namespace qorva::sim
