/*
 * Keeps a local copy of a node by taking the whole value from the answer to listen and then
 * applying each event's changes to it.
 */
#include "load/subscriber.h"

#include "tree/json_text.h"

namespace qorva::load {

Subscriber::Subscriber(boost::asio::io_context& io, std::string token)
    : io_(io), token_(std::move(token)), name_(Client::newName()) {}

void Subscriber::follow(const server::InstanceAddress& address, const tree::Path& path) {
    client_.emplace(io_, address, token_, name_);
    client_->onEvent = [this](std::string_view event) {
        tree::wire::applyChanges(node_, tree::child(tree::parse(event).value(), "changes"));
    };
    client_->request(tree::wire::listen(path),
                     [this](const tree::Value& answer) { node_ = tree::child(answer, "value"); });
}

void Subscriber::write(tree::Object request, std::function<void()> onAcknowledged) {
    // The counter, like the name, outlives a reconnection. The first write carries settled 0 and
    // write 1, the second settled 1 and write 2.
    request["settled"] = writes_;
    request["write"] = ++writes_;
    client_->request(request, [onAcknowledged = std::move(onAcknowledged)](const tree::Value& answer) {
        if (onAcknowledged && !tree::wire::errorOf(answer)) onAcknowledged();
    });
}

}  // namespace qorva::load
