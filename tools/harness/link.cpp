/*
 * Carries packets between phones and the server through in-memory pipes, each with one queue per
 * direction. connect() and the phone's end put packets in, and the two carry methods hand over
 * those whose time has come. The server's callbacks just queue their answers, so the phone hears
 * them in carryToPhone(), not during the server's turn. A pipe once marked broken passes no more
 * text and ends in a Close.
 */
#include "harness/link.h"

#include <deque>
#include <optional>
#include <utility>

namespace qorva::sim {
namespace {

// The server's patience with a connection that has gone silent.
constexpr double kSilenceSeconds = 60;

}  // namespace

struct Link::Packet {
    enum class Kind { Open, Text, Close };

    Kind kind;
    double arrival;
    std::string text;
};

// One direction of a connection.
class Link::Lane {
public:
    void add(Packet packet) { packets_.push_back(std::move(packet)); }

    std::optional<Packet> takeArrived(double now) {
        // Looking at the front alone keeps the order under jitter: with arrivals 1.3 and 1.1, the
        // second packet waits until 1.3 as well.
        if (packets_.empty() || packets_.front().arrival > now + kTimeTolerance) return std::nullopt;
        Packet packet = std::move(packets_.front());
        packets_.pop_front();
        return packet;
    }

    bool empty() const { return packets_.empty(); }

private:
    std::deque<Packet> packets_;
};

struct Link::Pipe {
    std::optional<cloud::Socket::Events> phone;  // nothing once the phone has let go
    std::unique_ptr<cloud::Socket> server;
    Lane toServer;
    Lane toPhone;
    bool broken = false;
    double heardAt = 0;
};

class Link::PhoneEnd : public cloud::Socket {
public:
    PhoneEnd(Link& link, Pipe& pipe) : link_(link), pipe_(pipe) {}

    ~PhoneEnd() override {
        // Goes first, so that nothing still on its way calls into a client that has let go. The
        // server learns of it later, by a Close that travels like any packet.
        pipe_.phone.reset();
        pipe_.toServer.add({Packet::Kind::Close, link_.arrival()});
    }

    void send(const std::string& message) override {
        pipe_.toServer.add({Packet::Kind::Text, link_.arrival(), message});
    }

private:
    Link& link_;
    Pipe& pipe_;
};

Link::Link(Clock& clock, Server& server, const SimHost& host, Browser& browser, std::uint64_t seed)
    : clock_(clock), server_(server), host_(host), browser_(browser), random_(seed) {}

Link::~Link() = default;

void Link::setDelay(double seconds, double jitter) {
    delay_ = seconds;
    jitter_ = jitter;
}

std::unique_ptr<cloud::Socket> Link::connect(const std::string& url, cloud::Socket::Events events) {
    // The pipe is held by pointer because the phone's end and the server's callbacks keep
    // references to it, which must survive growth of the list.
    Pipe& pipe = *pipes_.emplace_back(std::make_unique<Pipe>());
    pipe.phone = std::move(events);
    pipe.toServer.add({Packet::Kind::Open, arrival(), url});
    return std::make_unique<PhoneEnd>(*this, pipe);
}

double Link::arrival() {
    return clock_.time() + delay_ + (jitter_ > 0 ? random_.real(0, jitter_) : 0);
}

void Link::carryToServer() {
    for (const auto& pipe : pipes_) {
        while (const auto packet = pipe->toServer.takeArrived(clock_.time())) arriveAtServer(*pipe, *packet);
        // After 60 s without a packet the server's end is dropped and the phone is not told. It
        // finds out when it next sends and gets a Close back.
        if (pipe->server && clock_.time() - pipe->heardAt > kSilenceSeconds) {
            pipe->server.reset();
            pipe->broken = true;
        }
    }
    // A pipe may go once both ends are gone and nothing is left for the server; answers still
    // queued for the phone have no one to hear them.
    std::erase_if(pipes_, [](const auto& pipe) { return !pipe->phone && !pipe->server && pipe->toServer.empty(); });
}

void Link::carryToPhone() {
    for (const auto& pipe : pipes_) {
        while (auto packet = pipe->toPhone.takeArrived(clock_.time())) arriveAtPhone(*pipe, *packet);
    }
}

void Link::arriveAtServer(Pipe& pipe, const Packet& packet) {
    using enum Packet::Kind;
    // The packet has already left its queue, so returning here loses it.
    if (isCut()) {
        pipe.broken = true;
        return;
    }
    pipe.heardAt = clock_.time();
    const auto answer = [this, &pipe](Packet::Kind kind, std::string text = {}) {
        pipe.toPhone.add({kind, arrival(), std::move(text)});
    };
    if (packet.kind == Open) {
        pipe.server =
            server_.accept(packet.text, {.opened = [answer] { answer(Open); },
                                         .received = [answer](std::string text) { answer(Text, std::move(text)); },
                                         .closed = [answer] { answer(Close); }});
    } else if (packet.kind == Close || pipe.broken) {
        pipe.server.reset();
        answer(Close);
    } else if (pipe.server) {
        pipe.server->send(packet.text);
    }
}

void Link::arriveAtPhone(Pipe& pipe, Packet& packet) {
    // The cut comes before delivery, so the message that sets it off is lost too.
    if (!cutAt_.empty() && packet.text.find(cutAt_) != std::string::npos) {
        cutAt_.clear();
        cut();
    }
    if (isCut()) pipe.broken = true;
    if (!pipe.phone || isCut()) return;
    // Comes before the check for a broken pipe, since this Close is how the phone learns that its
    // connection was reset.
    if (packet.kind == Packet::Kind::Close) return pipe.phone->closed();
    if (pipe.broken) return;
    if (packet.kind == Packet::Kind::Open) return pipe.phone->opened();
    pipe.phone->received(std::move(packet.text));
}

}  // namespace qorva::sim
