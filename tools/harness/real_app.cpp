/*
 * Runs the real program on its own Xvfb display and steers it with xdotool, while a simulated twin
 * is taken through the same presses to supply the coordinates. The constructor starts the screen,
 * signs in the twin, copies its files into the temporary home and only then starts the app. What
 * the app prints reaches log_ through wait, and awaitLog and count judge by that.
 */
#include "harness/real_app.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <fstream>
#include <stdexcept>

#include "harness/lobby_steps.h"
#include "records/consts.h"

namespace qorva::sim {
namespace {

constexpr QSize kScreen(1280, 720);

// Asks the process to end and gives it five seconds before killing it, so that a hanging one
// cannot block the destructor.
void end(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
}

}  // namespace

QProcessEnvironment environmentAt(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inherited values could lead the app to the user's own display. RealApp puts in a DISPLAY of
    // its own afterwards.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QML_DISABLE_DISK_CACHE"}) {
        environment.remove(name);
    }
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        environment.insert(name, home);
    }
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("QT_XCB_GL_INTEGRATION", "none");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // The time must stay the first word, since wait splits each line at its first space: "3.250
    // debug opened" becomes 3.25 seconds and the text "debug opened".
    environment.insert("QT_MESSAGE_PATTERN", "%{time process} %{type} %{message}");
    return environment;
}

int exitCodeOf(QProcess& process) {
    // The result is ignored because it is also false for a process that had already ended; the
    // state below decides.
    process.waitForFinished(kPatienceMillis);
    const bool ended = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    return ended ? process.exitCode() : -1;
}

RealApp::RealApp(bool logFrames) : twin_(world_.addPhone()) {
    // With -displayfd 1, Xvfb picks a free display number and writes it to its standard output
    // once it is ready. The line thus serves as the start signal and as the number: "7" gives
    // DISPLAY ":7".
    screen_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                           QString("%1x%2x24").arg(kScreen.width()).arg(kScreen.height())});
    while (!screen_.canReadLine()) {
        if (!screen_.waitForReadyRead(kPatienceMillis)) throw std::runtime_error("Xvfb did not start");
    }
    prepareProfile();

    environment_ = environmentAt(home_.path());
    environment_.insert("DISPLAY", ":" + screen_.readLine().trimmed());
    if (logFrames) environment_.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");

    app_.setProcessEnvironment(environment_);
    // Qt logs to standard error by default, while wait reads standard output; merging brings both
    // into the log.
    app_.setProcessChannelMode(QProcess::MergedChannels);
    // Nothing listens on port 1.
    app_.start(QCoreApplication::applicationDirPath() + "/qorva", {"--verbose", "--server", "http://127.0.0.1:1"});
}

RealApp::~RealApp() {
    // The app goes first, as it draws on the screen that ends after it.
    end(app_);
    end(screen_);
}

// The app starts from the twin's files: those of a player who has signed in before.
void RealApp::prepareProfile() {
    // Equal sizes let a point on the twin's stage serve unchanged as a point on the virtual
    // screen.
    twin_.device().stage().resize(kScreen);
    signInAsGuest(world_, twin_, "Salma");
    // The twin's date is not today's, and a guest is reminded to register on every new day.
    twin_.preferences().deleteKey("lastRegisterPopUp");
    world_.run(1);

    const std::filesystem::path profile = home_.filePath("qorva/profiles/default").toStdString();
    std::filesystem::create_directories(profile);
    std::filesystem::copy(twin_.device().folders().data, profile, std::filesystem::copy_options::recursive);
}

void RealApp::startOneHandGame() {
    awaitLog("opened scene " + scenes::kLobby);
    for (const char* button : {"singleButton", "OneShotBtn_single", "playSingleBtn"}) {
        wait(1);
        world_.run(1);
        // The position has to be read before the twin is tapped, because the tap may take the
        // button off its screen.
        click({pointOf(twin_.object(button))});
        if (!twin_.tap(button)) throw std::runtime_error(std::string("cannot press ") + button);
    }
    world_.runUntil([this] { return twin_.in(scenes::kTable); });
    awaitLog("opened scene " + scenes::kTable);
}

QPoint RealApp::pointOf(const SceneObject& object) const {
    // Positions are read only after pending layout is settled, or the click could land where the
    // control used to be.
    twin_.device().stage().settleLayout();
    return twin_.device().stage().toWindow(object.worldPosition()).toPoint();
}

// All points go into one xdotool run, so no process start delays the later clicks. The point (640,
// 360) gives "mousemove 640 360 click --delay 10 1", with 1 for the left button.
void RealApp::click(const std::vector<QPoint>& points) {
    QStringList arguments;
    for (const QPoint point : points) {
        arguments << "mousemove" << QString::number(point.x()) << QString::number(point.y());
        arguments << "click"
                  << "--delay"
                  << "10"
                  << "1";
    }
    xdotool(arguments);
}

void RealApp::pressKey(const QString& key) {
    xdotool({"key", key});
}

void RealApp::xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(kPatienceMillis) || tool.exitCode() != 0) throw std::runtime_error("xdotool failed");
}

// Counts over the whole log since the start, not from this call on: to wait for a second
// occurrence, ask for two lines. If enough are there already, `meanwhile` never runs.
void RealApp::awaitLog(const std::string& text, int lines, const std::function<void()>& meanwhile) {
    for (const QDeadlineTimer limit(kPatienceMillis); count(text) < lines; wait(0.05)) {
        if (limit.hasExpired() || app_.state() == QProcess::NotRunning) {
            throw std::runtime_error("the app never logged \"" + text +
                                     "\"; its last line was: " + (log_.empty() ? "" : log_.back().text));
        }
        meanwhile();
    }
}

// The log grows only here, so count does not see new output until somebody waits.
void RealApp::wait(double seconds) {
    const QDeadlineTimer limit(std::llround(seconds * 1000));
    // Returns early when the app ends, as waitForReadyRead then gives false. An unfinished line
    // stays in the process's buffer until its rest arrives.
    while (!limit.hasExpired() && app_.waitForReadyRead(static_cast<int>(limit.remainingTime()))) {
        while (app_.canReadLine()) {
            const QString line = app_.readLine().trimmed();
            log_.push_back({line.section(' ', 0, 0).toDouble(), line.section(' ', 1).toStdString()});
        }
    }
}

int RealApp::count(const std::string& text) const {
    return static_cast<int>(
        std::ranges::count_if(log_, [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

// Linux gives VmRSS in kilobytes, so 204800 becomes 200. The result is 0 when the status cannot be
// read.
double RealApp::residentMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(app_.processId()) + "/status");
    std::string word;
    while (status >> word && word != "VmRSS:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace qorva::sim
