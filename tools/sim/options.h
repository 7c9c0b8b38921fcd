#pragma once

#include <QSize>
#include <QStringList>
#include <cstdint>
#include <string>

namespace qorva::sim {

// The command line of qorva-sim.
struct Options {
    std::string command;
    std::string variant = "qorva";  // or "tarneeb"
    std::string hands = "1";        // or "5" or "total"
    int games = 1;
    std::uint64_t seed = 1;
    int humans = 4;
    bool faults = false;
    // Where an online run writes its raw figures; nowhere when empty.
    std::string figures;
    std::string folder;
    QSize size{1920, 1080};
    std::string only;
    bool verbose = false;
    // What --help or --version asks to be printed.
    std::string answer;
};

// Throws std::invalid_argument, with one line for the user.
Options parseOptions(const QStringList& arguments);

}  // namespace qorva::sim
