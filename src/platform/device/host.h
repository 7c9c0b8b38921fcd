#pragma once

#include <QByteArray>
#include <QImage>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/signal.h"

namespace qorva {

struct HttpRequest {
    std::string url;
    // A longer answer is broken off and reported as an error.
    std::size_t maxBytes = 1 << 20;
};

struct HttpResponse {
    // Empty on success; an error status counts as an error.
    std::string error;
    QByteArray body;

    bool ok() const { return error.empty(); }
};

// How the share sheet was closed, as far as the system tells.
enum class ShareResult { Unknown, Shared, NotShared };

inline std::string_view shareResultName(ShareResult result) {
    static constexpr std::array<std::string_view, 3> kNames{"Unknown", "Shared", "NotShared"};
    return kNames.at(static_cast<std::size_t>(result));
}

// What is handed to the share sheet: a text, a picture file, or both.
struct Share {
    std::string subject;
    std::string text;
    std::filesystem::path picture;
    // Told, if it is given, how the sheet was closed and the name of the app that the user chose ("" for none).
    std::function<void(ShareResult, const std::string& app)> done;
};

// Links that were opened with the app. One that arrives before anybody listens, as at a cold start, is kept.
class LinkInbox {
public:
    void deliver(const std::string& link) {
        if (received_.hasListeners()) return received_.emit(link);
        waiting_ = link;
    }

    Subscription listen(std::function<void(std::string)> listener) {
        auto subscription = received_.connect(std::move(listener));
        if (!waiting_.empty()) deliver(std::exchange(waiting_, {}));
        return subscription;
    }

private:
    Signal<std::string> received_;
    std::string waiting_;
};

// The world outside a device: the desktop in the app, a model of it in tests and the simulator.
// A port to another system implements this class.
class Host {
public:
    virtual ~Host() = default;

    // Game code goes through Http. `done` is never called once the subscription is dropped.
    virtual Subscription fetch(const HttpRequest& request, std::function<void(HttpResponse)> done) = 0;
    virtual bool networkReachable() const = 0;

    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual void share(const Share& share) = 0;
    // False when nothing on this system opens such a link.
    virtual bool openUrl(const std::string& url) = 0;
    virtual QImage captureScreen() = 0;
    virtual void quit() = 0;

    // The share of the screen's height that an on-screen keyboard covers.
    double keyboardHeightRatio() const { return keyboardHeightRatio_; }
    void setKeyboardHeightRatio(double ratio) {
        if (std::exchange(keyboardHeightRatio_, ratio) != ratio) keyboardHeightChanged.emit(ratio);
    }

    Signal<double> keyboardHeightChanged;
    // The keyboard layer's word on the keyboard's height, in pixels of the scene and as decimal text, each time a
    // field takes the keyboard and each time the height changes; "0" for a physical keyboard.
    Signal<std::string> keyboardHeightReported;
    // True when the app goes to the background, false when it comes back.
    Signal<bool> paused;
    // A system with no share sheet put the share on the clipboard instead.
    Signal<Share> sharedToClipboard;
    LinkInbox links;

private:
    double keyboardHeightRatio_ = 0;
};

}  // namespace qorva
