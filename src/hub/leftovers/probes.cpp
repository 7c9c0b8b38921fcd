/*
 * Checks connectivity in several ways and turns server time into something to show. The ping
 * blocks its caller and returns its result, while the other checks go out under a scope and answer
 * through a callback. The server offset is kept in the object once it arrives, and later time
 * queries add it to the local clock.
 */
#include "hub/leftovers/probes.h"

#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QHostInfo>

#include "hub/leftovers/log.h"
#include "records/help_functions.h"

namespace qorva::leftovers {
namespace {

cloud::Database& connectionInstance(Device& device) {
    const std::string name = device.settings().text("connection_instance");
    return device.cloud().database(HelpFunctions::getPlayingServerLink(device.settings(), name));
}

// On a ping socket the kernel fills in the id and the checksum, and passes on only our own replies.
bool echoes(quint32 address, int timeout) {
    const int ping = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (ping < 0) return false;
    // The address comes in host byte order, as Qt gives it, and the socket call needs network
    // order.
    const sockaddr_in host{.sin_family = AF_INET, .sin_addr = {htonl(address)}};
    icmphdr message{.type = ICMP_ECHO};
    pollfd reply{.fd = ping, .events = POLLIN};
    // Each step runs only if the one before it worked, so `recv` is not reached unless a reply is
    // waiting. `poll` counts in milliseconds: a timeout of 10 becomes 10000.
    const bool answered =
        sendto(ping, &message, sizeof message, 0, reinterpret_cast<const sockaddr*>(&host), sizeof host) > 0 &&
        poll(&reply, 1, timeout * 1000) > 0 && recv(ping, &message, sizeof message, 0) > 0;
    // The result is held in a variable so that the socket is closed whether or not an answer came.
    close(ping);
    // `recv` has overwritten the request, so the type is now the reply's. An answer of another
    // type, such as an error, does not count.
    return answered && message.type == ICMP_ECHOREPLY;
}

}  // namespace

bool TestPing::DoPing(const std::string& host, int timeout) {
    for (const QHostAddress& address : QHostInfo::fromName(QString::fromStdString(host)).addresses()) {
        // The first IPv4 address decides, and later ones are not tried. The timeout covers the
        // wait for the reply but not the name lookup, which blocks as well.
        if (address.protocol() == QAbstractSocket::IPv4Protocol) return echoes(address.toIPv4Address(), timeout);
    }
    return false;
}

void CheckInternetConnection(Device& device, Scope& scope, Answer action) {
    httpGet(scope, device.host(), {.url = device.settings().healthPage()},
            [action = std::move(action)](const HttpResponse& response) { action(response.ok()); });
}

void checkConnectionNodeNow(Device& device, Scope& scope, NodeAnswer callback) {
    connectionInstance(device).reference(cloud::kConnected).get(scope, [callback](const auto& flag) {
        logOutcome()(flag);
        // The two values can differ: a read that works but finds the flag false answers "success"
        // and false.
        callback(flag ? "success" : "failed", flag && flag->isTrue());
    });
}

void stampConnectionNode(Scope& scope, cloud::Database& database, const std::string& userId, NodeAnswer callback) {
    const cloud::Reference node = database.reference("onlineStatus").child(userId);
    node.update(scope, {{"timestamp", cloud::serverTimestamp()}}, [callback](const cloud::Status& written) {
        logOutcome()(written);
        callback(written ? "success" : "failed", written.ok());
    });
}

void ServerStamp::gettimesamp() {
    device_.cloud().database().reference(cloud::kServerTimeOffset).get(scope_, [this](const auto& offset) {
        // A failed read or a value that is not an integer keeps the earlier offset. Until a first
        // answer arrives it is 0, which makes the time that of the device.
        if (offset) difstamp_ = offset->integer().value_or(difstamp_);
    });
}

QDateTime UnixTimeStampToDateTime(double unixTimeStamp) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(unixTimeStamp));
}

std::string UnixTimeStampToclockam(double unixTimeStamp) {
    const QTime time = UnixTimeStampToDateTime(unixTimeStamp).time();
    // The hour stays on the 24-hour clock and the suffix is only added to it: five past midnight
    // reads "00:05 am" and noon "12:00 pm".
    return time.toString("HH:mm").toStdString() + (time.hour() < 12 ? " am" : " pm");
}

}  // namespace qorva::leftovers
