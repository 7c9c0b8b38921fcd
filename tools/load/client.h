// One bare connection that speaks the wire protocol, with no retries and no cache.
#pragma once

#include <boost/asio/io_context.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/host/socket_client.h"
#include "tree/wire.h"

namespace qorva::load {

// Runs `io` until the condition holds; throws when that takes minutes.
void runUntil(boost::asio::io_context& io, const std::function<bool()>& condition);

struct Guest {
    std::string uid;
    std::string token;
};

class Client {
public:
    using OnAnswer = std::function<void(const tree::Value& answer)>;

    // Says hello, and signs in when there is a token. Requests may follow at once.
    Client(boost::asio::io_context& io, const server::InstanceAddress& address, const std::string& token = {},
           const std::string& name = newName());
    Client(const Client&) = delete;

    // By which the server knows a client again on its next connection.
    static std::string newName();

    void request(const tree::Object& request, OnAnswer onAnswer = {});
    // The same for a request that is already the text of an object.
    void requestText(std::string request, OnAnswer onAnswer = {});
    // Waits for the answer; null when the connection ends first.
    tree::Value ask(const tree::Object& request);
    // Waits for the answer, and throws unless it is a success.
    tree::Value demand(const tree::Object& request);
    std::vector<Guest> makeGuests(std::size_t count);

    bool hasEnded() const { return ended_; }
    bool isAnswered() const { return waiting_.empty(); }

    // Is given each event unparsed.
    std::function<void(std::string_view event)> onEvent;

private:
    void receive(std::string_view message);

    boost::asio::io_context& io_;
    std::shared_ptr<server::SocketClient> socket_;
    std::vector<std::string> unsent_;
    std::map<std::int64_t, OnAnswer> waiting_;
    std::int64_t lastId_ = 0;
    bool open_ = false;
    bool ended_ = false;
};

}  // namespace qorva::load
