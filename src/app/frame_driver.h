#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include "platform/engine/clock.h"

namespace qorva {

// Advances a clock at the display's rate, from the moment the window has shown its first picture.
// The only place where the app reads the real time.
class FrameDriver {
public:
    FrameDriver(Clock& clock, QQuickWindow& window);

private:
    void frame();

    Clock& clock_;
    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
};

}  // namespace qorva
