#pragma once

#include <QQuickWindow>

#include "platform/engine/stage.h"

namespace qorva {

// The window that shows a stage and hands it the real keys and fingers.
class Display : public QQuickWindow {
public:
    Display(Stage& stage, QSize size);
    ~Display() override;

    // Chooses the software renderer unless this machine has a graphics card. Call before the application object.
    static void chooseRenderer();

protected:
    bool event(QEvent* event) override;

private:
    Stage& stage_;
};

}  // namespace qorva
