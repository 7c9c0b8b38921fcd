#include "app/frame_driver.h"

#include <QDateTime>
#include <QScreen>

namespace qorva {
namespace {

// After a stall, animations go on from where they were instead of jumping to their ends.
constexpr double kLongestFrame = 0.25;
// A window that opens minimised draws nothing, and the game must run all the same.
constexpr int kFirstPictureMillis = 1000;

}  // namespace

FrameDriver::FrameDriver(Clock& clock, QQuickWindow& window) : clock_(clock) {
    const int period = static_cast<int>(1000 / std::clamp(window.screen()->refreshRate(), 30.0, 120.0));
    const auto begin = [this, period] {
        if (sinceLastFrame_.isValid()) return;
        sinceLastFrame_.start();
        timer_.start(period);
    };
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { frame(); });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &timer_, begin, Qt::SingleShotConnection);
    QTimer::singleShot(kFirstPictureMillis, &timer_, begin);
}

void FrameDriver::frame() {
    const double seconds = std::min(static_cast<double>(sinceLastFrame_.nsecsElapsed()) / 1e9, kLongestFrame);
    sinceLastFrame_.start();
    // So that the wall clock is right once this frame's time has been added.
    clock_.setUnixMillis(QDateTime::currentMSecsSinceEpoch() - std::llround(seconds * 1000));
    clock_.advance(seconds);
}

}  // namespace qorva
