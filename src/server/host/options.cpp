/*
 * Turns the arguments of qorva-server into the options to serve with, one operator request to a
 * running server, or an exit status. The helpers bind CLI11 options by reference to fields of the
 * two structs on parseCommandLine's stack, so those must stay in place until parsing ends. Checks
 * and callbacks run inside the parse, and a ValidationError from them ends there as a printed
 * mistake. A subcommand leaves its mark in the shared OperatorCommand, which decides the result.
 */
#include "server/host/options.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>

#include "server/host/data_folder.h"
#include "tree/json_text.h"

namespace qorva::server {
namespace {

// CLI11 takes an empty string as approval and other text as the error. The symbol is unsigned
// because std::isalnum is undefined for negative values. "game-2" passes; "game_2" and an empty
// name fail.
std::string checkInstanceName(const std::string& name) {
    const auto isPlain = [](unsigned char symbol) { return std::isalnum(symbol) || symbol == '-'; };
    return !name.empty() && std::ranges::all_of(name, isPlain) ? "" : "a name is letters, digits and '-'";
}

void addStorageOptions(CLI::App& app, ServerOptions& options) {
    app.option_defaults()->group("Data");
    app.add_option("--data", options.data, "The folder for the secret and the SQLite file")->type_name("DIR");
    app.add_option("--postgres", options.postgres, "Store in PostgreSQL instead")
        ->type_name("URL")
        ->envname("QORVA_POSTGRES");
    // The list is split at commas before the check, which sees each name alone. One use takes one
    // word, so that bare words after it, such as PATH, stay with the subcommand.
    app.add_option("--instances", options.core.instances, "The instances that this process hosts")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(checkInstanceName);
    const auto addRemotes = [&options](const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            // The first '=' ends the name: "g1=x=y" stores "x=y" under "g1". When a name comes
            // twice, the later address replaces the earlier.
            const std::size_t equals = entry.find('=');
            if (equals == std::string::npos) throw CLI::ValidationError("--remote", "expected NAME=URL");
            options.remoteInstances[entry.substr(0, equals)] = entry.substr(equals + 1);
        }
    };
    app.add_option_function<std::vector<std::string>>("--remote", addRemotes, "A game instance in another process")
        ->type_name("NAME=URL")
        ->allow_extra_args(false);
}

void addNetworkOptions(CLI::App& app, NetworkSettings& network) {
    app.option_defaults()->group("Network");
    app.add_option("--listen", network.address, "The IP address to listen on");
    app.add_option("--port", network.port, "The port; 0 takes a free one");
    auto* certificate = app.add_option("--tls-cert", network.certificateFile, "The certificate chain, as PEM");
    auto* key = app.add_option("--tls-key", network.keyFile, "Its private key, as PEM");
    // Each needs the other, so half of the pair is a mistake on the command line and does not
    // start a server without TLS.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    app.add_flag("--behind-proxy", network.behindProxy, "A proxy does the TLS and sets X-Forwarded-For");
}

std::string checkDomain(const std::string& name) {
    const auto isPlain = [](unsigned char symbol) { return std::isalnum(symbol) || symbol == '-' || symbol == '.'; };
    return !name.empty() && std::ranges::all_of(name, isPlain) ? "" : "a domain is letters, digits, '-' and '.'";
}

void addLimitOptions(CLI::App& app, ServerOptions& options) {
    app.option_defaults()->group("Limits");
    Limits& limits = options.core.limits;
    app.add_option("--max-connections", options.network.maxConnections, "Connections in all");
    app.add_option("--max-connections-per-address", options.network.maxConnectionsPerAddress, "From one address");
    // The default is rounded to show as a whole number in the help, and the empty description
    // keeps the bounds of the range out of it.
    const auto addRate = [&app](const std::string& name, double& rate, const std::string& purpose) {
        app.add_option(name, rate, purpose + "; 0 for any")
            ->type_name("N")
            ->default_str(std::to_string(std::llround(rate)))
            ->check(CLI::Range(0LL, 1'000'000'000'000LL).description(""));
    };
    addRate("--guests-per-hour", limits.guestsPerHour, "New guests from one address");
    addRate("--room-guesses-per-minute", limits.roomGuessesPerMinute,
            "Tries at room codes by one user; an address has 16 times that");
    addRate("--bytes-per-second", limits.bytesPerSecond, "One connection's share");
    addRate("--added-bytes-per-hour", limits.addedBytesPerHour, "What one user may add to the data");
}

// The options refer to fields of the vector's elements, so it must not be resized before parsing
// is over. A provider named "abc" gets --abc-client-id, --abc-issuer and --abc-keys-url.
void addProviderOptions(CLI::App& app, std::vector<Provider>& providers) {
    app.option_defaults()->group("Sign-in providers (docs/sign-in.md)");
    for (Provider& provider : providers) {
        const std::string stem = "--" + provider.name;
        app.add_option(stem + "-client-id", provider.clientIds, "Turns the provider on; may be repeated")
            ->type_name("ID")
            ->default_str("")
            ->allow_extra_args(false);
        app.add_option(stem + "-issuer", provider.issuer, "The name in its tokens")->type_name("URL");
        app.add_option(stem + "-keys-url", provider.keysUrl, "Where it publishes its keys")->type_name("URL");
    }
}

// Runs in the callback of `set`, within the parse. A bare hello is refused, "hello" with its JSON
// quotes is taken, and null is a value like any other, not a failure.
tree::Value valueFrom(const std::string& text) {
    auto value = tree::parseChecked(text);
    if (!value) throw CLI::ValidationError("VALUE", "not JSON; a text needs its quotes, as in '\"text\"'");
    if (value->hasNumberOutOfRange) throw CLI::ValidationError("VALUE", "a number is infinite or beyond 64 bits");
    return std::move(value->value);
}

// A subcommand that ends in one request to a running server.
CLI::App* addCommand(CLI::App& app, OperatorCommand& command, const std::string& name, const std::string& purpose) {
    // Fallthrough hands options that the subcommand does not know to the main app, so --data may
    // also follow `get`.
    CLI::App* added = app.add_subcommand(name, purpose)->fallthrough();
    // A subcommand starts with a copy of its parent's option defaults. Without a group of its own,
    // its options would be listed under the one set last.
    added->option_defaults()->group("Options");
    added->add_option("--server", command.server, "The server; by default the one running on --data")->type_name("URL");
    added->add_option("--instance", command.instance, "The instance");
    return added;
}

void addNodeCommands(CLI::App& app, OperatorCommand& command) {
    // The callbacks run after this function has returned, so they share ownership of the texts.
    // One path serves both subcommands, as the command line may name only one of them.
    const auto path = std::make_shared<std::string>();
    const auto value = std::make_shared<std::string>();

    CLI::App* get = addCommand(app, command, "get", "Print a node of a running server");
    get->add_option("PATH", *path, "Such as Maintance/active")->required();
    get->callback([&command, path] { command.request = tree::wire::get(*path); });

    CLI::App* set = addCommand(app, command, "set", "Set a node of a running server");
    set->add_option("PATH", *path, "Such as Maintance/active")->required();
    set->add_option("VALUE", *value, "JSON; null removes the node")->required();
    set->callback([&command, path, value] { command.request = tree::wire::set(*path, valueFrom(*value)); });
}

void addPushCommand(CLI::App& app, OperatorCommand& command) {
    CLI::App* push = addCommand(app, command, "push", "Send a notice to the apps that are connected");
    const auto addText = [&](const std::string& name, const tree::Path& field, const std::string& purpose) {
        // The field is captured by copy, since the Path made for the call to addText is gone when
        // parsing starts. Each option builds on the request that the earlier ones left, so they
        // add up.
        const auto store = [&command, field](const std::string& text) {
            tree::Value request = command.request;
            tree::setAt(request, field, tree::Value(text));
            command.request = request.as_object();
        };
        return push->add_option_function<std::string>(name, store, purpose);
    };
    addText("--title", "notification/title", "The notice's title")->required();
    addText("--body", "notification/body", "Its text");
    addText("--button", "data/btn_text", "The caption of its button");
    addText("--action", "data/btn_action", "What the button does: 'register', or else it just closes");
    addText("--user", "user", "Only to this user")->type_name("UID");
    addText("--token", "token", "Only to the device with this push token");
    // A subcommand's callback runs after those of its options. `--title Hi --user u1` thus ends as
    // {"notification":{"title":"Hi"},"user":"u1","op":"push"}.
    push->callback([&command] { command.request["op"] = "push"; });
}

}  // namespace

std::variant<ServerOptions, OperatorCommand, int> parseCommandLine(int argc, char** argv) {
    ServerOptions options{.data = defaultDataFolder()};
    OperatorCommand command{.instance = std::string(tree::wire::kDefaultInstance)};
    bool verbose = false;

    CLI::App app("The server of Qorva. Without a subcommand it serves.", "qorva-server");
    // The help shows the value that a field holds when its option is added, so the structs are
    // filled in before this point.
    app.option_defaults()->always_capture_default();
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", "qorva-server " QORVA_VERSION);
    app.set_config("--config", "", "Read options from a TOML file");
    app.allow_config_extras(false);
    app.add_flag("--verbose", verbose, "Log every connection's end");
    app.add_flag("--no-matchmaking", options.withoutComponent, "Be only the database: seat and credit nobody");
    // Seconds become whole thousandths: 0.1 gives 100, and 86400 gives 86,400,000. The 900 is only
    // text for the help; without the option, lookEvery keeps the value it was built with.
    app.add_option_function<double>(
           "--game-look-seconds",
           [&options](double seconds) { options.component.lookEvery = static_cast<std::int64_t>(seconds * 1000); },
           "How far apart a running game is looked at: one in which nothing moved from one look to the next is the "
           "leave of its people who were away")
        ->default_str("900")
        ->check(CLI::Range(0.1, 86400.0));
    app.add_option("--threads", options.threads, "Threads that serve the instances; 0 is one for each processor")
        ->check(CLI::Range(0, 1024));
    app.add_option("--link-domain", options.linkDomain, "The apps' link_domain: short links are made only to it")
        ->type_name("DOMAIN")
        ->check(checkDomain);
    addStorageOptions(app, options);
    addNetworkOptions(app, options.network);
    addLimitOptions(app, options);
    addProviderOptions(app, options.providers);
    addNodeCommands(app, command);
    addPushCommand(app, command);
    CLI::App* token =
        app.add_subcommand("token", "Print a credential that makes a client the operator for five minutes");
    token->fallthrough()->callback([&command] { command.printsToken = true; });

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& shown) {
        // Help and the version arrive here. Success derives from ParseError, so this catch has to
        // come first, or they would be reported as mistakes with status 2.
        return app.exit(shown);
    } catch (const CLI::ParseError& mistake) {
        std::cerr << "qorva-server: " << mistake.what() << '\n';
        return 2;
    }
    if (verbose) options.logLevel = LogLevel::Debug;
    // Without a subcommand neither mark is set, and the process is to serve.
    if (command.request.empty() && !command.printsToken) return options;
    command.data = options.data;
    return command;
}

}  // namespace qorva::server
