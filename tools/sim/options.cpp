/*
 * Turns the command line into an Options value, or into an exception that carries one line for the
 * user. The parser first splits the text, then choice and number check single values, and last
 * come the rules that tie options to each other and to the command. Help and version leave early
 * with just the answer filled in. The command word is passed on as typed.
 */
#include "sim/options.h"

#include <QCommandLineParser>
#include <limits>
#include <stdexcept>

namespace qorva::sim {
namespace {

// Printed as it stands, line breaks included. The parser's own descriptions are left empty, so a
// new option has to be described here by hand.
constexpr const char* kHelp = R"(Usage:
  qorva-sim offline --variant qorva|tarneeb --hands 1|5|total --games N --seed S
  qorva-sim online  --variant qorva|tarneeb --hands 1|5|total --games N --seed S --humans 1..4 [--faults]
                    [--figures FILE]
  qorva-sim gallery DIR [--size WxH] [--only AREA]

Plays whole games through the app's own scenes on a virtual clock and prints one JSON line a game, or draws
every screen into DIR. Games take the seeds S, S + 1, and so on. --verbose prints the developer log. --figures
writes what standard error sums up of online games to FILE, raw: each catch-up's seconds and each refusal.)";

// The match is exact and case-sensitive. An option that was not given and has no default reads as
// empty and is refused, which is why --hands is checked only when set.
std::string choice(const QCommandLineParser& parser, const QString& option, const QStringList& allowed) {
    const QString value = parser.value(option);
    if (!allowed.contains(value)) {
        throw std::invalid_argument(("--" + option + " is one of: " + allowed.join(", ") + ".").toStdString());
    }
    return value.toStdString();
}

std::int64_t number(const QString& text, const QString& option, std::int64_t low, std::int64_t high) {
    bool readable = false;
    const std::int64_t value = text.toLongLong(&readable);
    // Both bounds are allowed. Empty text, trailing letters as in 4x, and values too big for 64
    // bits all come back as not readable.
    if (!readable || value < low || value > high) {
        throw std::invalid_argument(QString("--%1 takes %2 to %3.").arg(option).arg(low).arg(high).toStdString());
    }
    return value;
}

}  // namespace

Options parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    // An entry with a value name takes a value, and one without is a plain flag. --hands has no
    // default here because its fallback depends on the variant.
    parser.addOptions({{"variant", "", "NAME", "qorva"},
                       {"hands", "", "N"},
                       {"games", "", "N", "1"},
                       {"seed", "", "S", "1"},
                       {"humans", "", "N", "4"},
                       {"faults", ""},
                       {"figures", "", "FILE"},
                       {"size", "", "WxH", "1920x1080"},
                       {"only", "", "AREA"},
                       {"verbose", ""},
                       {QStringList{"h", "help"}, ""},
                       {"version", ""}});
    // parse reports an error and returns, where process would end the program itself.
    if (!parser.parse(arguments)) throw std::invalid_argument(parser.errorText().toStdString());
    // Answered before any value is checked, so --games 0 --help still prints the help.
    if (parser.isSet("help")) return {.answer = kHelp};
    if (parser.isSet("version")) return {.answer = "qorva-sim " QORVA_VERSION};

    const auto whole = [&](const QString& option, std::int64_t low, std::int64_t high) {
        return number(parser.value(option), option, low, high);
    };
    const auto side = [&](int index) {
        // 1920x1080 gives 1920 for index 0 and 1080 for index 1. A lone 1920 leaves the second
        // part empty, which number refuses.
        return int(number(parser.value("size").section('x', index, index), "size", 200, 8000));
    };
    const QStringList words = parser.positionalArguments();
    // The fields are filled in order, so the first bad value is the one reported. Values are
    // checked even where the command has no use for them: online with --size 10x10 fails, as 10 is
    // below 200.
    Options options{.command = words.value(0).toStdString(),
                    .variant = choice(parser, "variant", {"qorva", "tarneeb"}),
                    .games = int(whole("games", 1, 100'000'000)),
                    .seed = std::uint64_t(whole("seed", 0, std::numeric_limits<std::int64_t>::max())),
                    .humans = int(whole("humans", 1, 4)),
                    .faults = parser.isSet("faults"),
                    .figures = parser.value("figures").toStdString(),
                    .folder = words.value(1).toStdString(),
                    .size = {side(0), side(1)},
                    .only = parser.value("only").toStdString(),
                    .verbose = parser.isSet("verbose")};
    const bool tarneeb = options.variant == "tarneeb";
    // Must come before the next line, so that a given --hands wins over Tarneeb's default.
    // Offline, Tarneeb can thus be played with --hands 5.
    if (tarneeb) options.hands = "total";
    if (parser.isSet("hands")) options.hands = choice(parser, "hands", {"1", "5", "total"});
    // An online game's record names Tarneeb by its length, so there it can have no other.
    if (tarneeb && options.hands != "total" && options.command == "online") {
        throw std::invalid_argument("Online, Tarneeb is always played to its total: use --hands total.");
    }
    if (!options.figures.empty() && options.command != "online") {
        throw std::invalid_argument("--figures is for online games.");
    }
    // Without any word the count is 0, so an empty command is refused here too.
    if (words.size() != (options.command == "gallery" ? 2 : 1)) {
        throw std::invalid_argument("Give one command, and the gallery its folder; see --help.");
    }
    return options;
}

}  // namespace qorva::sim
