/*
 * Carries out one command and prints its result. A token is made locally from the data folder's
 * secret, without reaching a server; other commands send a request and run the event loop in this
 * thread until the answer comes.
 */
#include "server/host/commands.h"

#include <boost/asio/io_context.hpp>
#include <iostream>

#include "server/access/tokens.h"
#include "server/client/privileged_client.h"
#include "server/host/data_folder.h"
#include "server/host/remote_link.h"
#include "server/host/system.h"
#include "tree/json_text.h"

namespace qorva::server {

void run(const OperatorCommand& command) {
    if (command.printsToken) {
        std::cout << Tokens(readSecret(command.data)).issue({.privileged = true}, systemEnvironment().now()) << '\n';
        return;
    }
    // A server given with the command wins over the address in the data folder.
    const InstanceAddress address(command.server.empty() ? readAddress(command.data) : command.server,
                                  command.instance);
    boost::asio::io_context io;
    PrivilegedClient client(remoteLink(io, address, readSecret(command.data)));
    Reply reply;
    client.request(command.request, [&](const Reply& answer) {
        // Copied, since it is used after the handler has returned. Stopping the loop lets `run`
        // return even while the link still has work pending.
        reply = answer;
        io.stop();
    });
    io.run();

    if (reply.error) throw std::runtime_error("the request failed: " + std::string(tree::wire::nameOf(*reply.error)));
    if (const tree::Value* value = reply.value.as_object().if_contains("value")) {
        std::cout << tree::serialise(*value) << '\n';
    }
    if (const auto devices = tree::asInteger(tree::child(reply.value, "delivered"))) {
        std::cout << "devices reached: " << *devices << '\n';
    }
}

}  // namespace qorva::server
