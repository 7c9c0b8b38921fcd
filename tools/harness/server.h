// The server of a simulated world: the real core and its services on the world's clock, storing in memory.
#pragma once

#include <boost/json/object.hpp>
#include <memory>
#include <string>

#include "harness/refused_writes.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/snapshot.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"

namespace qorva::server {
class Core;
class Instances;
class Store;
}  // namespace qorva::server

namespace qorva::sim {

class Server {
public:
    Server(Clock& clock, std::uint64_t seed);
    ~Server();

    // As the operator, and at once; phones hear of it in the next frame. All need a running server.
    cloud::Snapshot get(const std::string& path, const std::string& instance = "default");
    void set(const std::string& path, cloud::Value value, const std::string& instance = "default");
    // {"notification": {"title", "body"}, "data": {…}}, to everyone or with "user" to one. Tells how many got it.
    int push(boost::json::object message);
    // Any request of the protocol, and its answer. Throws when that is an error.
    cloud::Snapshot ask(boost::json::object request, const std::string& instance = "default");
    // What lets a client act as the operator for the next five minutes.
    std::string operatorToken() const;

    // Killed: connections break, and only what is stored is there at the next start.
    void stop();
    // Killed once it has next stored a row that holds `text`, before anybody has heard of that or acted on it.
    void stopAt(std::string text) { stopAt_ = std::move(text); }
    void start();
    void restart();
    bool running() const { return process_ != nullptr; }
    // Stopped, and started again with nothing stored: no account is known any more.
    void wipe();

    server::Core& core();
    // Privileged clients, to listen with; they end with a stop.
    server::Instances& instances();

    // The server's end of a new connection, or null when it is refused; `events` tells which.
    std::unique_ptr<cloud::Socket> accept(const std::string& url, const cloud::Socket::Events& events);
    // The server's turn in a frame.
    void step();
    // What it refused of the phones' writes since the world began, over restarts and wipes.
    const RefusedWrites& refusedWrites() const { return *refusedWrites_; }

private:
    struct Process;
    class Connection;

    Clock& clock_;
    Random random_;
    std::unique_ptr<server::Store> store_;
    std::shared_ptr<Process> process_;
    double tickedAt_ = 0;
    std::string stopAt_;
    std::shared_ptr<RefusedWrites> refusedWrites_ = std::make_shared<RefusedWrites>();
};

}  // namespace qorva::sim
