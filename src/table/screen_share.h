#pragma once

#include <QImage>

#include "platform/device.h"

namespace qorva::table {

// The part of the screen that is shared: four fifths of its height, from an eighth above the bottom edge.
QImage sharedStrip(const QImage& screen);

// The share buttons, which hand a picture of the table to the share sheet.
class ScreenShare {
public:
    ScreenShare(Device& device, SceneObject& scene);

private:
    void shareScoreBtnClicked();
    Routine CaptureScreenShoot();

    Device& device_;
    // One for every share: it only tells the log how the sheet was closed.
    std::function<void(ShareResult, const std::string&)> shareResultCallback_;
    Scope scope_;
};

}  // namespace qorva::table
