/*
 * Turns the argument list into a CommandLine, and that into the Settings the app runs with.
 * parseCommandLine() answers --help and --version first, then checks the edition, the profile's
 * name and the link's shape. loadSettings() lays the settings file over what a new Settings holds
 * and --server over both, and checks the address after the last layer. Bad input leaves either
 * function as std::invalid_argument.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStandardPaths>
#include <stdexcept>

#include "platform/device/files.h"

namespace qorva {
namespace {

// The parser's own descriptions are left empty and this text is printed instead, so a new option
// needs an entry here as well as in parseCommandLine().
constexpr const char* kHelp = R"(Usage: qorva [options] [LINK]
An Arabic four-seat trick-taking card game. LINK is a private room's link.

  --profile NAME    play as a further player on this machine, with an account of its own
  --edition NAME    "standard", or "hub" for the menu of games with Tarneeb
  --server URL      the server to play on, in place of the one in the settings
  --settings FILE   read this file in place of ~/.config/qorva/qorva.conf
  --print-server    print the server's address and stop
  --verbose         print the developer log
  -h, --help        print this and stop
  --version         print the version and stop)";

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"profile", "", "NAME", "default"},
                       {"edition", "", "NAME", "standard"},
                       {"server", "", "URL"},
                       {"settings", "", "FILE"},
                       {"print-server", ""},
                       {"verbose", ""},
                       {QStringList{"h", "help"}, ""},
                       {"version", ""}});
    // parse() leaves the failure to the caller, where process() would print it and end the program
    // itself.
    if (!parser.parse(arguments)) throw std::invalid_argument(parser.errorText().toStdString());
    // Before the checks below, so that --help still answers beside a wrong --edition.
    if (parser.isSet("help")) return {.answer = kHelp};
    if (parser.isSet("version")) return {.answer = "qorva " QORVA_VERSION};

    const QString edition = parser.value("edition");
    if (edition != "standard" && edition != "hub") throw std::invalid_argument("--edition is \"standard\" or \"hub\".");
    // The name becomes a folder's.
    const QRegularExpression plainName("\\A[\\w-]{1,40}\\z", QRegularExpression::UseUnicodePropertiesOption);
    // "anna_2" and a name in Arabic letters pass; "", "a b", "../x" and a name of 41 letters do
    // not, so the folder stays directly under the profiles' folder. \z, unlike $, also refuses a
    // trailing line break.
    if (!plainName.match(parser.value("profile")).hasMatch()) {
        throw std::invalid_argument("--profile takes a name of up to 40 letters, digits, '-' and '_'.");
    }
    const QStringList links = parser.positionalArguments();
    if (links.size() > 1 || (!links.isEmpty() && !links.front().contains("://"))) {
        throw std::invalid_argument("The only argument is one room link.");
    }
    // value(0) gives an empty string when there is no link, where front() would need one to exist.
    return {.profile = parser.value("profile").toStdString(),
            .edition = edition == "hub" ? Edition::Hub : Edition::Standard,
            .server = parser.value("server").toStdString(),
            .settingsFile = parser.value("settings").toStdString(),
            .link = links.value(0).toStdString(),
            .verbose = parser.isSet("verbose"),
            .printServer = parser.isSet("print-server")};
}

Settings loadSettings(const CommandLine& commandLine) {
    const bool named = !commandLine.settingsFile.empty();
    const std::string file =
        named ? commandLine.settingsFile
              : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
                    "/qorva/qorva.conf";
    const auto lines = readFile(file);
    // A missing file is an error only when the user named it. Without the usual one, empty text is
    // merged and the defaults stand.
    if (named && !lines) throw std::invalid_argument("Cannot read " + file + ".");

    Settings settings;
    try {
        settings.merge(lines.value_or(""));
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(file + ": " + error.what() + ".");
    }
    if (!commandLine.server.empty()) settings.set("server", commandLine.server);
    // Checked after both the file and --server had their turn, so a bad address is caught
    // whichever of them it came from.
    if (!isWebAddress(settings.server())) throw std::invalid_argument("The server must be an http or https address.");
    return settings;
}

}  // namespace qorva
