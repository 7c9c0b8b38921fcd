/*
 * Speaks the wire protocol over one socket and matches answers to requests by number. Requests
 * made before the socket opens wait in unsent_ and go out in order. Nothing arrives unless the
 * io_context runs, so the calls that wait for an answer drive it themselves through runUntil,
 * during which callbacks of other users of that context may run too.
 */
#include "load/client.h"

#include <thread>

#include "server/host/system.h"
#include "tree/json_text.h"

namespace qorva::load {

using tree::child;
using tree::Value;

// A condition may be met by what arrives, or by what it asks itself; so it is asked again at least every 50 ms, also
// while nothing arrives.
void runUntil(boost::asio::io_context& io, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain for the server");
        // An io_context that ran out of work stays stopped, and would return at once from then on.
        io.restart();
        // With no work left the call returns without waiting its 50 ms, so a short sleep keeps the
        // loop from spinning.
        if (io.run_one_for(std::chrono::milliseconds(50)) == 0 && io.stopped()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

Client::Client(boost::asio::io_context& io, const server::InstanceAddress& address, const std::string& token,
               const std::string& name)
    : io_(io) {
    const auto opened = [this] {
        open_ = true;
        // The exchange empties unsent_ as the messages go out; later requests take the direct way,
        // as open_ is set.
        for (std::string& message : std::exchange(unsent_, {})) socket_->send(std::move(message));
    };
    socket_ = server::SocketClient::connect(io, address,
                                            {.opened = opened,
                                             .received = [this](std::string_view message) { receive(message); },
                                             .ended = [this](const std::string&) { ended_ = true; }});
    // The hello is made first and the sign-in second, so both precede whatever the caller
    // requests.
    request(tree::wire::hello(name));
    if (!token.empty()) request(tree::wire::auth(token));
}

std::string Client::newName() {
    return server::systemEnvironment().randomKey(16);
}

void Client::request(const tree::Object& request, OnAnswer onAnswer) {
    requestText(tree::serialise(request), std::move(onAnswer));
}

void Client::requestText(std::string request, OnAnswer onAnswer) {
    // Entered even without a callback, so that isAnswered counts requests whose answer nobody
    // reads.
    waiting_[++lastId_] = std::move(onAnswer);
    // The closing brace gives way to the number: {"op":"guest"} as request 3 becomes
    // {"op":"guest","id":3}. The text must therefore end in the brace and have at least one
    // member.
    request.back() = ',';
    request += "\"id\":" + std::to_string(lastId_) + '}';
    open_ ? socket_->send(std::move(request)) : unsent_.push_back(std::move(request));
}

Value Client::ask(const tree::Object& request) {
    Value answer;
    this->request(request, [&](const Value& given) { answer = given; });
    // The callback refers to the local answer. The end of the connection also ends the wait, with
    // the answer still null.
    runUntil(io_, [&] { return !answer.is_null() || ended_; });
    return answer;
}

Value Client::demand(const tree::Object& request) {
    Value answer = ask(request);
    if (answer.is_null() || tree::wire::errorOf(answer))
        throw std::runtime_error("answered " + tree::serialise(answer));
    return answer;
}

std::vector<Guest> Client::makeGuests(std::size_t count) {
    std::vector<Guest> guests;
    for (std::size_t asked = 0; asked < count; ++asked) {
        // All requests go out before the first wait, so the guests are in the order of their
        // answers. An answer without uid or token makes value() throw.
        request({{"op", "guest"}}, [&](const Value& answer) {
            guests.push_back(
                {tree::asText(tree::at(answer, "account/uid")).value(), tree::asText(child(answer, "token")).value()});
        });
    }
    runUntil(io_, [&] { return guests.size() == count; });
    return guests;
}

void Client::receive(std::string_view message) {
    // Events are told by how their text begins, without parsing, so "event" has to be the first
    // key.
    if (message.starts_with(R"({"event")")) {
        if (onEvent) onEvent(message);
        return;
    }
    const Value answer = tree::parse(message).value();
    // Taken out before the call, so the callback may make new requests and sees its own as
    // answered. An unknown number gives an empty handle and is ignored.
    const auto waiting = waiting_.extract(child(answer, "id").as_int64());
    if (waiting && waiting.mapped()) waiting.mapped()(answer);
}

}  // namespace qorva::load
