/*
 * Polls the health page on a repeating timer and turns each answer into the badge's opacity.
 */
#include "services/offline_info.h"

namespace qorva {

offlineinfo::offlineinfo(Device& device, SceneObject& badge) : device_(device), badge_(badge), scope_(device.clock()) {
    // The badge starts hidden, and the first request leaves only after a second.
    setalpha(0);
    scope_.invokeRepeating("checkonline", 1, 1, [this] { checkonline(); });
}

void offlineinfo::checkonline() {
    checkInternetConnection([this](bool online) { setalpha(online ? 0 : 1); });
}

void offlineinfo::checkInternetConnection(std::function<void(bool)> action) {
    httpGet(scope_, device_.host(), {.url = device_.settings().healthPage()},
            [action = std::move(action)](const HttpResponse& response) { action(response.ok()); });
}

}  // namespace qorva
