/*
 * Starts a request through the host and polls for its answer from a task of the scope, so that the
 * host's callback only fills a slot. The task holds the shared Transfer and with it the
 * subscription.
 */
#include "platform/device/http.h"

#include <QUrl>

namespace qorva {

bool isWebAddress(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url));
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

TaskHandle httpGet(Scope& scope, Host& host, const HttpRequest& request, std::function<void(HttpResponse)> done) {
    struct Transfer {
        std::optional<HttpResponse> response;
        // Declared after the response and so destroyed before it: the callback, which holds a
        // reference to that slot, is cut off first.
        Subscription request;
    };
    const auto transfer = std::make_shared<Transfer>();
    if (isWebAddress(request.url)) {
        transfer->request =
            host.fetch(request, [&slot = transfer->response](HttpResponse response) { slot = std::move(response); });
    } else {
        transfer->response = HttpResponse{.error = "not an http or https address"};
    }
    auto deliver = [transfer, done = std::move(done)](Task& task) {
        if (transfer->response) {
            task.stop();
            done(std::move(*transfer->response));
        }
        return 0.0;
    };
    return scope.everyFrame("http", std::move(deliver), Phase::Pump);
}

}  // namespace qorva
