// A phone's way to the simulated server: an in-memory network that can be slow, uneven and cut.
//
// Messages keep their order, as on TCP. A cut is silent: what is on its way is lost, in both directions, and a
// connection that has lost anything is reset once the network is back and its client next sends on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "harness/browser.h"
#include "harness/server.h"
#include "harness/sim_host.h"
#include "platform/cloud/backend.h"
#include "platform/engine/random.h"

namespace qorva::sim {

class Link : public cloud::Backend {
public:
    Link(Clock& clock, Server& server, const SimHost& host, Browser& browser, std::uint64_t seed);
    ~Link() override;

    // Each message takes `seconds` and up to `jitter` more, each way. With none, an answer is there in the next frame.
    void setDelay(double seconds, double jitter = 0);
    // The longest that a message takes one way, as things stand.
    double longestWay() const { return delay_ + jitter_; }
    void cut() { cut_ = true; }
    void restore() { cut_ = false; }
    // Cuts the link at the moment the server next sends a message that holds `text`, which is lost.
    void cutAt(std::string text) { cutAt_ = std::move(text); }
    // A host that says its network is unreachable counts as cut too.
    bool isCut() const { return cut_ || !host_.reachable; }

    // The world calls these in every frame, before and after the server's turn.
    void carryToServer();
    void carryToPhone();

    std::unique_ptr<cloud::Socket> connect(const std::string& url, cloud::Socket::Events events) override;
    std::uint64_t randomBits() override { return random_(); }
    bool offers(cloud::Provider provider) const override { return browser_.offers(provider); }
    Subscription requestCredential(cloud::Provider provider, cloud::Callback<cloud::Credential> done) override {
        return browser_.visit(provider, std::move(done));
    }

private:
    struct Packet;
    class Lane;
    struct Pipe;
    class PhoneEnd;

    double arrival();
    void arriveAtServer(Pipe& pipe, const Packet& packet);
    void arriveAtPhone(Pipe& pipe, Packet& packet);

    Clock& clock_;
    Server& server_;
    const SimHost& host_;
    Browser& browser_;
    Random random_;
    double delay_ = 0;
    double jitter_ = 0;
    bool cut_ = false;
    std::string cutAt_;
    std::vector<std::unique_ptr<Pipe>> pipes_;
};

}  // namespace qorva::sim
