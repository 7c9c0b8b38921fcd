/*
 * Takes the process from its command line to a running game and its exit status. run() first deals
 * with what can end early: the help and version texts, the resource bundle, the settings and the
 * server printout, all before a QGuiApplication exists. Then it claims the profile. The holder
 * goes on to play(), which builds the host, backend, runtime and device and hands control to the
 * caller's loop; a later start passes its link to the holder and ends. Failures travel as
 * exceptions up to runApp().
 */
#include "app/app.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <iostream>

#include "app/command_line.h"
#include "app/desktop_host.h"
#include "app/frame_driver.h"
#include "app/profile.h"
#include "app/quietly.h"
#include "app/scenes.h"
#include "app/speaker.h"
#include "platform/cloud/desktop/desktop_backend.h"
#include "platform/engine/display.h"
#include "platform/engine/resources.h"

namespace qorva {
namespace {

constexpr QSize kWindowSize(1280, 720);
constexpr QSize kSmallestWindow(640, 360);

// Asked before QGuiApplication is made, because Qt aborts the process when it finds no platform to
// draw on, and no catch block could turn that into a message. A variable that is set but empty
// counts as missing.
bool hasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

// Away from a desktop Qt makes a runtime folder itself, and warns each time unless it is told of it.
void settleRuntimeFolder() {
    const QString folder = quietly([] { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); });
    if (!folder.isEmpty()) qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
}

int play(const CommandLine& commandLine, const Settings& settings, Profile& profile, const EventLoop& loop) {
    // The order of these locals matters, as they are destroyed in reverse: the driver and speaker
    // go before the window and device they refer to, and the host, which the backend's callback
    // captures by reference, goes last.
    DesktopHost host(settings);
    cloud::DesktopBackend cloudBackend(settings, [&host](const std::string& url) { return host.openUrl(url); });
    QmlRuntime runtime(QmlRuntime::Compile::InBackground);
    Device device({.host = host,
                   .cloudBackend = cloudBackend,
                   .runtime = runtime,
                   .settings = settings,
                   .folders = profile.folders(),
                   .seed = Random::systemSeed(),
                   .unixMillis = QDateTime::currentMSecsSinceEpoch()});
    defineScenes(device);

    Display window(device.stage(), kWindowSize);
    window.setTitle(commandLine.profile == "default" ? "Qorva"
                                                     : QString::fromStdString("Qorva: " + commandLine.profile));
    window.setIcon(QIcon(resources::locate("brand/icon").value_or("")));
    window.setMinimumSize(kSmallestWindow);
    // Until it has the window, the host reports neither minimising nor the keyboard, so this comes
    // before the first scene starts.
    host.setWindow(window);
    const Speaker speaker(device.audio(), device.clock());
    const FrameDriver driver(device.clock(), window);

    profile.receiveLinks([&](const std::string& link) {
        host.links.deliver(link);
        window.requestActivate();
    });
    // A link from this command line takes the same route as one that a later start hands over.
    if (!commandLine.link.empty()) host.links.deliver(commandLine.link);

    StartupSceneManager::start(device, commandLine.edition);
    window.show();
    return loop(device);
}

int run(int argc, char** argv, const EventLoop& loop) {
    const CommandLine commandLine = parseCommandLine(QStringList(argv, argv + argc));
    // Ends here so that --help and --version work without resources, a settings file or a display.
    if (!commandLine.answer.empty()) {
        std::cout << commandLine.answer << '\n';
        return 0;
    }
    if (!resources::mount()) throw std::runtime_error("Cannot find share/qorva/qorva.rcc beside the program's folder.");
    const Settings settings = loadSettings(commandLine);
    // Comes after loadSettings(), so the address printed is the one left once --server has been
    // put over the settings file.
    if (commandLine.printServer) {
        std::cout << settings.server() << '\n';
        return 0;
    }
    if (!hasDisplay()) throw std::runtime_error("A display is needed: start it from a desktop, or set DISPLAY.");
    QLoggingCategory::setFilterRules(commandLine.verbose ? "qorva.*=true" : "");

    // Must come before the profile is used: Profile::socketName() puts its socket in
    // XDG_RUNTIME_DIR, and two starts meet only if both have settled on the same folder.
    settleRuntimeFolder();
    Display::chooseRenderer();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("qorva");
    Profile profile(commandLine.profile);
    if (profile.claim()) return play(commandLine, settings, profile, loop);
    // Reached only when another app holds the profile. Without a link, or when the hand-over
    // fails, this start ends with an error instead of sharing the folders.
    if (!commandLine.link.empty() && profile.handOver(commandLine.link)) return 0;
    throw std::runtime_error("The profile \"" + commandLine.profile +
                             "\" is in use; a further player needs --profile NAME.");
}

}  // namespace

int runApp(int argc, char** argv, const EventLoop& loop) {
    try {
        return run(argc, argv, loop);
    } catch (const std::exception& error) {
        std::cerr << "qorva: " << error.what() << '\n';
        return 2;
    }
}

}  // namespace qorva
