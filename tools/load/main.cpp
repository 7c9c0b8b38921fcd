#include <CLI/CLI.hpp>
#include <iostream>

#include "load/benchmarks.h"
#include "server/host/system.h"
#include "tree/json_text.h"

namespace qorva::load {
namespace {

// A subcommand that prints its figures as one JSON line.
CLI::App* addBenchmark(CLI::App& app, const std::string& name, const std::string& purpose,
                       std::function<tree::Object()> run) {
    return app.add_subcommand(name, purpose)->callback([run] { std::cout << tree::serialise(run()) << '\n'; });
}

void addMovesOptions(CLI::App* command, MovesOptions& options) {
    command->add_option("--tables", options.tables, "Tables of four connections")->check(CLI::Range(1, 10'000));
    command->add_option("--seconds", options.seconds, "How long they play")->check(CLI::Range(0.1, 3600.0));
    command->add_option("--idle", options.idle, "Idle connections beside them")->check(CLI::Range(0, 25'000));
    command->add_option_function<std::string>(
        "--postgres",
        [&options](const std::string& url) {
            options.serverOptions = {"--postgres", url};
        },
        "Store in this PostgreSQL database, which keeps the games, instead of SQLite");
}

int run(int argc, char** argv) {
    CLI::App app("Loads a real qorva-server, which it starts itself, over real sockets.", "qorva-load");
    app.option_defaults()->always_capture_default();
    app.set_version_flag("--version", "qorva-load " QORVA_VERSION);
    app.require_subcommand(0, 1);

    MovesOptions playing;
    CLI::App* playingCommand =
        addBenchmark(app, "moves", "Tables that play as fast as they can", [&] { return moves(playing); });
    addMovesOptions(playingCommand, playing);
    playingCommand
        ->add_option("--processors", playing.processors,
                     "Pin the server to processors 0 to N-1 with taskset, and the load to the others; 0 pins none")
        ->check(CLI::Range(0, 1024));

    MovesOptions crowded{.idle = 10'000};
    addMovesOptions(addBenchmark(app, "idle", "What idle connections add to a move", [&] { return idle(crowded); }),
                    crowded);

    std::size_t few = 10'000;
    std::size_t many = 1'000'000;
    CLI::App* board = addBenchmark(app, "leaderboard", "The top-20 query and a write, among few and many users",
                                   [&] { return leaderboard(few, many); });
    board->add_option("--few", few, "Users in the first run")->check(CLI::Range(20, 10'000'000));
    board->add_option("--many", many, "Users in the second run")->check(CLI::Range(20, 10'000'000));

    std::size_t fewRequests = 1000;
    std::size_t manyRequests = 10'000;
    CLI::App* matching = addBenchmark(app, "match", "Few and many requests for a game that arrive together",
                                      [&] { return match(fewRequests, manyRequests); });
    matching->add_option("--few", fewRequests, "Requests in the first run")->check(CLI::Range(100, 20'000));
    matching->add_option("--many", manyRequests, "Requests in the second run")->check(CLI::Range(100, 20'000));

    std::size_t users = 200;
    double minutes = 20;
    CLI::App* soaking = addBenchmark(app, "soak", "Memory, storage and coins over a long run with kills of the server",
                                     [&] { return soak(users, minutes); });
    soaking->add_option("--users", users, "Users who play game after game")->check(CLI::Range(4, 400));
    soaking->add_option("--minutes", minutes, "How long they play")->check(CLI::Range(0.1, 1440.0));

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& shown) {
        return app.exit(shown);
    } catch (const CLI::ParseError& mistake) {
        std::cerr << "qorva-load: " << mistake.what() << '\n';
        return 2;
    }
    if (!app.get_subcommands().empty()) return 0;
    std::cerr << "qorva-load: name a benchmark; --help lists them\n";
    return 2;
}

}  // namespace
}  // namespace qorva::load

int main(int argc, char** argv) {
    try {
        qorva::server::raiseOpenFileLimit();
        return qorva::load::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "qorva-load: " << error.what() << '\n';
        return 1;
    }
}
