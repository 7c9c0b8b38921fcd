// Further ways to ask whether the network is there, and what time it is.
#pragma once

#include <QDateTime>
#include <functional>
#include <string>

#include "platform/device.h"

namespace qorva::leftovers {

namespace TestPing {

// Looks the host up and sends it one echo request. It blocks for up to `timeout` seconds, and is false wherever the
// system does not let users ping.
bool DoPing(const std::string& host, int timeout = 10);

}  // namespace TestPing

using Answer = std::function<void(bool)>;

// Whether the settings' health page can be fetched.
void CheckInternetConnection(Device& device, Scope& scope, Answer action);

// Both answer "success" or "failed" and whether there is a connection: the first from the client's own flag for the
// instance that the setting "connection_instance" names, the second by writing the server's time for the user.
using NodeAnswer = std::function<void(std::string_view outcome, bool connected)>;
void checkConnectionNodeNow(Device& device, Scope& scope, NodeAnswer callback);
void stampConnectionNode(Scope& scope, cloud::Database& database, const std::string& userId, NodeAnswer callback);

// The server's time, by an offset that is read once.
class ServerStamp {
public:
    explicit ServerStamp(Device& device) : device_(device), scope_(device.clock()) {}

    void gettimesamp();
    std::int64_t qtimestampnow() const { return device_.clock().unixMillis() + difstamp_; }

private:
    Device& device_;
    std::int64_t difstamp_ = 0;
    Scope scope_;
};

// Both in local time, from Unix milliseconds. The second reads "14:05 pm".
QDateTime UnixTimeStampToDateTime(double unixTimeStamp);
std::string UnixTimeStampToclockam(double unixTimeStamp);

}  // namespace qorva::leftovers
