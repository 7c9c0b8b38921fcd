#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "harness/world.h"

namespace qorva::sim {

// Far more than a whole game takes on a busy machine.
inline constexpr int kPatienceMillis = 400'000;

// For an app that keeps all its files in `home`, draws in software and meets nothing of the user's desktop.
QProcessEnvironment environmentAt(const QString& home);
// Waits for the process to end by itself; -1 when it does not, or crashes.
int exitCodeOf(QProcess& process);

// The real `qorva` on a virtual screen, with the software renderer and no server, worked by real clicks and keys.
// A simulated phone of the same size tells where the controls are, and the developer log what came of pressing them.
// Whatever does not happen in time throws.
class RealApp {
public:
    struct Line {
        // Since the app started.
        double seconds;
        std::string text;
    };

    // With `logFrames`, the log has a line for every frame that is drawn.
    explicit RealApp(bool logFrames = false);
    ~RealApp();

    // Clicks through the lobby into a one-hand game against the computer.
    void startOneHandGame();

    // The phone that stands in for the app: where the app is, it is too.
    Phone& twin() { return twin_; }
    QPoint pointOf(const SceneObject& object) const;
    void click(const std::vector<QPoint>& points);
    void pressKey(const QString& key);

    // Runs `meanwhile` again and again until so many lines of the log hold the text.
    void awaitLog(
        const std::string& text, int lines = 1, const std::function<void()>& meanwhile = [] {});
    void wait(double seconds);
    int count(const std::string& text) const;
    const std::vector<Line>& log() const { return log_; }

    double residentMegabytes() const;
    // Waits for the app to end by itself.
    int exitCode() { return exitCodeOf(app_); }

private:
    void prepareProfile();
    void xdotool(const QStringList& arguments);

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    QProcess screen_;
    QProcess app_;
    std::vector<Line> log_;
    World world_;
    Phone& twin_;
};

}  // namespace qorva::sim
