/*
 * Answers a device's calls to the outside from public fields and records what was asked. A fetch
 * is answered after its page's delay on the given clock; share answers before it returns.
 */
#include "harness/sim_host.h"

#include "platform/device/http.h"

namespace qorva::sim {

Subscription SimHost::fetch(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    ++requests;
    // The answer is settled now: changing pages or reachable during the delay does not alter it.
    // Being unreachable replaces the response but keeps the page's delay.
    const auto found = pages.find(request.url);
    Page page = found != pages.end() ? found->second : Page{.response = {.error = "404 Not Found"}};
    if (!reachable) page.response = {.error = "the network is unreachable"};
    // Compares correctly whatever the signedness of the two; a body of exactly maxBytes passes.
    if (std::cmp_greater(page.response.body.size(), request.maxBytes))
        page.response = {.error = "the answer is too long"};
    const TaskHandle answer =
        scope_.invoke("answer", page.delay, [page, done = std::move(done)] { done(page.response); });
    return Subscription([answer] { answer.stop(); });
}

void SimHost::share(const Share& share) {
    shares.push_back(share);
    if (share.picture.empty()) clipboard = share.text;
    sharedToClipboard.emit(share);
    if (share.done) share.done(shareResult, shareResult == ShareResult::NotShared ? "" : sharedWith);
}

bool SimHost::openUrl(const std::string& url) {
    // Recorded even when the result is false.
    openedUrls.push_back(url);
    return isWebAddress(url) || url.starts_with("mailto:");
}

QImage SimHost::captureScreen() {
    QImage screen(16, 9, QImage::Format_RGB32);
    screen.fill(Qt::darkGreen);
    return screen;
}

}  // namespace qorva::sim
