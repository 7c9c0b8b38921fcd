/*
 * Turns the command line into one job and runs it: a server, an operator's command, or nothing but
 * an exit status; an exception is printed to stderr and ends with status 1.
 */
#include <iostream>

#include "server/host/commands.h"
#include "server/host/options.h"
#include "server/host/server.h"

int main(int argc, char** argv) {
    using namespace qorva::server;
    try {
        const auto job = parseCommandLine(argc, argv);
        if (const int* status = std::get_if<int>(&job)) return *status;
        if (const auto* options = std::get_if<ServerOptions>(&job)) run(*options);
        if (const auto* command = std::get_if<OperatorCommand>(&job)) run(*command);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "qorva-server: " << error.what() << '\n';
        return 1;
    }
}
