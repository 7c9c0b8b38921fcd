/*
 * Runs the command named in the options and turns the outcome into the exit status: 0 when all
 * went well, 1 when the command reports a failure or warnings were counted, 2 when an exception
 * gets as far as main().
 */
#include <QLoggingCategory>
#include <iostream>
#include <map>

#include "harness/headless.h"
#include "sim/gallery/gallery.h"
#include "sim/offline.h"
#include "sim/online/online.h"
#include "sim/options.h"

namespace qorva::sim {
namespace {

// Each answers whether all went well.
const std::map<std::string, bool (*)(const Options&)> kCommands{
    {"offline", playOffline},
    {"online", playOnline},
    {"gallery", drawGallery},
};

int run(int argc, char** argv) {
    const Options options = parseOptions(QStringList(argv, argv + argc));
    if (!options.answer.empty()) {
        std::cout << options.answer << '\n';
        return 0;
    }
    const auto command = kCommands.find(options.command);
    if (command == kCommands.end()) throw std::invalid_argument("There is no command \"" + options.command + "\".");

    QLoggingCategory::setFilterRules(options.verbose ? "qorva.*=true" : "qorva.*=false");
    const Headless headless(argc, argv);
    // The command must stand first: && goes from left to right, and warnings read earlier would
    // miss those of the run itself.
    return command->second(options) && Headless::warnings() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qorva::sim

int main(int argc, char** argv) {
    try {
        return qorva::sim::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "qorva-sim: " << error.what() << '\n';
        return 2;
    }
}
