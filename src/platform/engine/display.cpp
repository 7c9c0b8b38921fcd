#include "platform/engine/display.h"

#include <QDir>

namespace qorva {

Display::Display(Stage& stage, QSize size) : stage_(stage) {
    setColor(Qt::black);
    resize(size);
    contentItem()->setSize(size);
    stage_.resize(size);
    stage_.root().setParentItem(contentItem());
}

Display::~Display() {
    stage_.root().setParentItem(nullptr);
}

void Display::chooseRenderer() {
    // The frames are paced by the clock already; Qt would wait another 5 ms before drawing each.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) return;
    if (!QDir("/dev/dri").entryList({"renderD*"}, QDir::System | QDir::Readable).isEmpty()) return;
    // Emulated OpenGL takes three times the memory and twice as long to the first picture.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
}

bool Display::event(QEvent* event) {
    Input& input = stage_.input();
    switch (event->type()) {
        case QEvent::Resize: stage_.resize(size()); break;
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.isAutoRepeat()) break;
            if (key.key() == Qt::Key_R) input.pressKey(Key::R);
            if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) input.pressKey(Key::Escape);
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            const auto& touch = static_cast<const QTouchEvent&>(*event);
            // Fingers on a laptop's touchpad are gestures, not touches of the table.
            if (touch.deviceType() != QInputDevice::DeviceType::TouchScreen) break;
            const auto down = [](const QEventPoint& point) { return point.state() != QEventPoint::Released; };
            input.setTouchCount(static_cast<int>(std::ranges::count_if(touch.points(), down)));
            break;
        }
        case QEvent::TouchCancel: input.setTouchCount(0); break;
        default: break;
    }
    return QQuickWindow::event(event);
}

}  // namespace qorva
